#pragma once
#include <QString>

class QDialog;
class QDialogButtonBox;
class QPushButton;
class QWidget;

// The buttons of the slide dialogs, each named after its caption for screen
// readers and test tools (blanks around a caption are not part of the name).
QPushButton* NamedButton(const QString& caption, QWidget* parent);
// "OK" (the default button) and "Cancel", accepting and rejecting `dialog`.
QDialogButtonBox* OkCancelButtons(QDialog* dialog);
