/*
 * Implements Prompter with modal Qt message boxes and file dialogs parented to the stored widget.
 * Message calls map the Prompter icon to a QMessageBox icon and fall back to the application's
 * name when the title is empty. Question calls turn the clicked standard button into the
 * Prompter's answer. The open-file chooser remembers the filter chosen last for each filter string
 * and puts it first the next time through StartingWith. Every file dialog has its "Look in" and
 * "Files of type" boxes named and linked to their captions by NameFileDialogParts.
 */
#include "ui/QtPrompter.h"
#include "ui/FieldLabel.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon BoxIcon(Prompter::Icon icon) {
    switch (icon) {
    case Prompter::Icon::Information:
        return QMessageBox::Information;
    case Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::None:
        break;
    }
    // Icon::None, and any value the switch does not list, gives a box without an icon.
    return QMessageBox::NoIcon;
}

// The application's name stands in for a title the box does not have.
QString TitleOrName(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Quendra DVD Slideshow") : title;
}

} // namespace

void QtPrompter::message(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(BoxIcon(icon), TitleOrName(title), text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtPrompter::question(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(BoxIcon(icon), TitleOrName(title), text, QMessageBox::Yes | QMessageBox::No, parent_);
    return box.exec() == QMessageBox::Yes;
}

Prompter::Answer QtPrompter::questionYesNoCancel(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(BoxIcon(icon), TitleOrName(title), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Any other result, such as closing the box with Escape, counts as Cancel.
        return Answer::Cancel;
    }
}

bool QtPrompter::messageWithAction(const QString& text, const QString& title, Icon icon,
                                   const QString& action) {
    QMessageBox box(BoxIcon(icon), TitleOrName(title), text, QMessageBox::Ok, parent_);
    QPushButton* extra = box.addButton(action, QMessageBox::ActionRole);
    // Ok stays the default button, so pressing Enter never triggers the extra action.
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // True only when the extra action button was clicked; dismissing the box in any other way
    // gives false.
    return box.clickedButton() == extra;
}

QStringList QtPrompter::StartingWith(QStringList filters, const QString& chosen) {
    if (chosen.isEmpty()) return filters;
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString& filter = filters[i];
        // Matches a whole filter or just its caption. For example, chosen "Images" matches "Images
        // (*.png *.jpg)" because that filter starts with "Images (". Only the first match moves to
        // the front, and the other filters keep their order.
        if (filter == chosen || filter.startsWith(chosen + " (")) {
            filters.move(i, 0);
            break;
        }
    }
    return filters;
}

// Qt's own file dialog leaves its "Look in" and "Files of type" boxes
// without a caption linked to them: a screen reader would read them by
// their value only.
void QtPrompter::NameFileDialogParts(QFileDialog& dialog) {
    const auto link = [&dialog](const char* labelName, const char* comboName, const QString& name) {
        auto* combo = dialog.findChild<QComboBox*>(comboName);
        // A box that is not found is skipped, so a dialog without these named children is left as
        // it is.
        if (!combo) return;
        combo->setAccessibleName(name);
        NameComboParts(combo);
        if (auto* label = dialog.findChild<QLabel*>(labelName)) label->setBuddy(combo);
    };
    link("lookInLabel", "lookInCombo", QCoreApplication::translate("QtPrompter", "Look in"));
    link("fileTypeLabel", "fileTypeCombo", QCoreApplication::translate("QtPrompter", "Files of type"));
}

QString QtPrompter::chooseOpenFile(const QString& title, const QString& startPath, const QString& filter) {
    QFileDialog dialog(parent_, title, startPath);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The captions stand for their long pattern lists; the filter chosen last
    // in a dialog of the same filters is chosen again.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The map is keyed by the whole filter string, and operator[] creates an empty entry the first
    // time; StartingWith leaves an empty choice's order unchanged. The reference lets the
    // assignment below update the stored choice, which happens only after an accepted dialog.
    QString& chosen = chosenFilters_[filter];
    dialog.setNameFilters(StartingWith(filter.split(";;"), chosen));
    NameFileDialogParts(dialog);
    // A cancelled dialog, or one with nothing selected, returns an empty string and keeps the
    // remembered filter.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    chosen = dialog.selectedNameFilter();
    return dialog.selectedFiles().front();
}

QString QtPrompter::chooseSaveFile(const QString& title, const QString& startPath, const QString& filter) {
    QFileDialog dialog(parent_, title, startPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    NameFileDialogParts(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

QString QtPrompter::chooseFolder(const QString& title, const QString& startFolder) {
    QFileDialog dialog(parent_, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    NameFileDialogParts(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}
