#pragma once
// A Prompter that answers from a script and records every prompt it showed.
#include "core/Prompter.h"
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString kind; // "message", "question", "questionYesNoCancel", "chooseOpenFile", "chooseSaveFile",
                      // "chooseFolder"
        QString text;
        QString title;
        Icon icon = Icon::None;
    };

    // The next answers, taken in order: "Yes", "No", "Cancel" for questions,
    // a path (or "" for a cancelled chooser) for the choosers.
    void Script(const QStringList& answers) {
        answers_.insert(answers_.end(), answers.begin(), answers.end());
    }
    const std::vector<Shown>& ShownPrompts() const { return shown_; }
    // The texts of the messages shown so far.
    QStringList Messages() const {
        QStringList texts;
        for (const Shown& shown : shown_)
            if (shown.kind == "message") texts.append(shown.text);
        return texts;
    }
    bool AllAnswersUsed() const { return answers_.empty(); }

    void message(const QString& text, const QString& title, Icon icon) override {
        shown_.push_back({"message", text, title, icon});
    }
    // Whether the further button of a message is pressed (recorded as a message).
    bool pressAction = false;
    bool messageWithAction(const QString& text, const QString& title, Icon icon, const QString&) override {
        shown_.push_back({"message", text, title, icon});
        return pressAction;
    }
    bool question(const QString& text, const QString& title, Icon icon) override {
        shown_.push_back({"question", text, title, icon});
        return NextAnswer(text) == "Yes";
    }
    Answer questionYesNoCancel(const QString& text, const QString& title, Icon icon) override {
        shown_.push_back({"questionYesNoCancel", text, title, icon});
        const QString answer = NextAnswer(text);
        return answer == "Yes" ? Answer::Yes : answer == "No" ? Answer::No : Answer::Cancel;
    }
    QString chooseOpenFile(const QString& title, const QString& startPath, const QString&) override {
        shown_.push_back({"chooseOpenFile", startPath, title, Icon::None});
        return NextAnswer(title);
    }
    QString chooseSaveFile(const QString& title, const QString& startPath, const QString&) override {
        shown_.push_back({"chooseSaveFile", startPath, title, Icon::None});
        return NextAnswer(title);
    }
    QString chooseFolder(const QString& title, const QString& startFolder) override {
        shown_.push_back({"chooseFolder", startFolder, title, Icon::None});
        return NextAnswer(title);
    }

private:
    QString NextAnswer(const QString& prompt) {
        if (answers_.empty()) {
            ADD_FAILURE() << "unscripted prompt: " << prompt.toStdString();
            return {};
        }
        const QString answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::vector<Shown> shown_;
    std::deque<QString> answers_;
};
