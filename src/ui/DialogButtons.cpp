/*
 * Builds dialog push buttons whose accessible name is their trimmed caption, and an OK/Cancel box
 * wired to a dialog's accept and reject.
 */
#include "ui/DialogButtons.h"
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QPushButton* NamedButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption.trimmed());
    // Without auto-default, a focused button does not become the default, so Enter keeps going to
    // the button set with setDefault.
    button->setAutoDefault(false);
    return button;
}

QDialogButtonBox* OkCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = NamedButton(QCoreApplication::translate("DialogButtons", "OK"), buttons);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(NamedButton(QCoreApplication::translate("DialogButtons", "Cancel"), buttons),
                       QDialogButtonBox::RejectRole);
    // Makes Enter accept the dialog.
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
