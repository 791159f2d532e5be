/*
 * Links a caption label to its field as buddy, names an unnamed field from the caption's words,
 * and passes a combo box's name on to its popup list and text field.
 */
#include "ui/FieldLabel.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

QLabel* FieldLabel(const QString& caption, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    if (field->accessibleName().isEmpty()) {
        QString name = caption;
        // "&Speed:" gives the name "Speed".
        name.remove('&');
        if (name.endsWith(':')) name.chop(1);
        field->setAccessibleName(name.trimmed());
    }
    if (auto* combo = qobject_cast<QComboBox*>(field)) NameComboParts(combo);
    return label;
}

void NameComboParts(QComboBox* combo) {
    combo->view()->setAccessibleName(combo->accessibleName());
    if (QLineEdit* text = combo->lineEdit()) text->setAccessibleName(combo->accessibleName());
}
