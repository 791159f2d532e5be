#pragma once
#include "core/Prompter.h"

class QWidget;

// The Prompter of the program: modal Qt message boxes and file choosers,
// centred on the main window.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent) : parent_(parent) {}

    void message(const QString& text, const QString& title, Icon icon) override;
    bool question(const QString& text, const QString& title, Icon icon) override;
    Answer questionYesNoCancel(const QString& text, const QString& title, Icon icon) override;
    QString chooseOpenFile(const QString& title, const QString& startPath, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& startPath, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& startFolder) override;

private:
    QWidget* parent_;
};
