#pragma once

class QApplication;

// The program's look: Qt's Fusion style with our calm, light palette, the
// same on every desktop.
void ApplyAppLook(QApplication& application);
