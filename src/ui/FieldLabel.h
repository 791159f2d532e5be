#pragma once
#include <QString>

class QComboBox;
class QLabel;
class QWidget;

// The caption of a field ("Speed:"), linked to it: a screen reader reads the
// field by the caption, a click on the caption or its underlined letter
// ("&Speed:") moves the focus to the field. A field without an accessible
// name of its own takes the caption's words as its name.
QLabel* FieldLabel(const QString& caption, QWidget* field, QWidget* parent);
// The parts of a combo box a screen reader meets on their own, its popup
// list and (when editable) its text field, read by the combo box's name.
void NameComboParts(QComboBox* combo);
