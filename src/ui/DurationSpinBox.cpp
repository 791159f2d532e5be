#include "ui/DurationSpinBox.h"
#include <QLineEdit>
#include <algorithm>

DurationSpinBox::DurationSpinBox(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
    // What was typed is what the dialog checks; nothing is corrected on the way.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
}

void DurationSpinBox::setText(const QString& text) {
    lineEdit()->setText(text);
}

// From text that is not a number the arrows start at the minimum.
void DurationSpinBox::stepBy(int steps) {
    bool number = false;
    const int value = text().trimmed().toInt(&number);
    const int next = number ? value + steps : minimum_;
    lineEdit()->setText(QString::number(std::clamp(next, minimum_, maximum_)));
}

QAbstractSpinBox::StepEnabled DurationSpinBox::stepEnabled() const {
    bool number = false;
    const int value = text().trimmed().toInt(&number);
    if (!number) return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (value < maximum_) enabled |= StepUpEnabled;
    if (value > minimum_) enabled |= StepDownEnabled;
    return enabled;
}
