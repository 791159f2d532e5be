#pragma once
#include "core/Prompter.h"
#include <QString>
#include <QStringList>
#include <map>

class QFileDialog;
class QWidget;

// The Prompter of the program: modal Qt message boxes and file choosers,
// centred on the main window. An open dialog starts on the filter chosen
// last in a dialog with the same filters.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent) : parent_(parent) {}

    void message(const QString& text, const QString& title, Icon icon) override;
    bool messageWithAction(const QString& text, const QString& title, Icon icon,
                           const QString& action) override;
    bool question(const QString& text, const QString& title, Icon icon) override;
    Answer questionYesNoCancel(const QString& text, const QString& title, Icon icon) override;
    QString chooseOpenFile(const QString& title, const QString& startPath, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& startPath, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& startFolder) override;

    // The file dialog's filters with the one chosen last first, so that the
    // dialog starts on it (a dialog that hides the patterns cannot select a
    // filter by name); `chosen` is a whole filter or its caption.
    static QStringList StartingWith(QStringList filters, const QString& chosen);
    // Links the captions of Qt's file dialog to its boxes, for screen readers.
    static void NameFileDialogParts(QFileDialog& dialog);

private:
    QWidget* parent_;
    std::map<QString, QString> chosenFilters_; // by the dialog's filters
};
