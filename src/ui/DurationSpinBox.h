#pragma once
#include <QAbstractSpinBox>

class QLineEdit;

// A duration in whole seconds with the style's own spin arrows: the arrows
// and the Up and Down keys step one second between `minimum` and `maximum`,
// while the text stays as typed ("08", or words the dialog then refuses with
// a message) until the dialog checks it.
class DurationSpinBox : public QAbstractSpinBox {
public:
    DurationSpinBox(int minimum, int maximum, QWidget* parent);

    void setText(const QString& text);
    // The field inside, which holds the text.
    QLineEdit* Field() const { return lineEdit(); }

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int minimum_;
    int maximum_;
};
