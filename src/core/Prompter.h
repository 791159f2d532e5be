#pragma once
#include <QString>

// The one door through which engine code and controllers talk to the user:
// message boxes, questions and the file and folder choosers. The program
// implements it with modal Qt dialogs; tests with a scripted fake that
// answers and records what was shown. Called on the UI thread only.
class Prompter {
public:
    enum class Icon { None, Information, Warning, Question };
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompter() = default;

    // A box with an OK button. An empty title leaves the box without one of
    // its own (the plain messages).
    virtual void message(const QString& text, const QString& title = {}, Icon icon = Icon::None) = 0;
    // As message, with a further button named `action` beside OK: true when
    // the user pressed it. Without such a button (tests): the message, false.
    virtual bool messageWithAction(const QString& text, const QString& title, Icon icon,
                                   const QString& action) {
        (void)action;
        message(text, title, icon);
        return false;
    }
    // Yes/No question; true for Yes.
    virtual bool question(const QString& text, const QString& title, Icon icon = Icon::Question) = 0;
    // Yes/No/Cancel question, such as the save question titled "Confirm".
    virtual Answer questionYesNoCancel(const QString& text, const QString& title,
                                       Icon icon = Icon::Question) = 0;
    // Choosers return the chosen path, or an empty text when the user cancelled.
    // `filter` reads like "Project files (*.ids)".
    virtual QString chooseOpenFile(const QString& title, const QString& startPath, const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& title, const QString& startPath, const QString& filter) = 0;
    virtual QString chooseFolder(const QString& title, const QString& startFolder) = 0;
};
