#pragma once
#include <QColor>
#include <QRgb>
#include <cstdint>

// Colours of the project files are Windows values 0x00BBGGRR (red in the low
// byte) held in signed 32-bit integers.

// The opaque colour of a Windows value; the high byte is ignored.
QRgb WindowsColorToRgb(int32_t color);
// The colour of a Windows value with the given alpha (only its low byte counts).
QColor WindowsColorToQColor(int32_t color, int alpha = 255);
// The Windows value of a colour (alpha dropped).
int32_t RgbToWindowsColor(QRgb rgb);
