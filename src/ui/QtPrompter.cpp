#include "ui/QtPrompter.h"
#include <QFileDialog>
#include <QMessageBox>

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
        return Answer::Cancel;
    }
}

QString QtPrompter::chooseOpenFile(const QString& title, const QString& startPath, const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, title, startPath, filter);
}

QString QtPrompter::chooseSaveFile(const QString& title, const QString& startPath, const QString& filter) {
    return QFileDialog::getSaveFileName(parent_, title, startPath, filter);
}

QString QtPrompter::chooseFolder(const QString& title, const QString& startFolder) {
    return QFileDialog::getExistingDirectory(parent_, title, startFolder);
}
