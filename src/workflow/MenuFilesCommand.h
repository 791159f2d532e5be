#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUndoCommand>
#include <functional>
#include <optional>
#include <vector>

class ProjectHistory;

// A step on the menu picture folder and the menu background: "<<", "Add
// Picture", "Delete Picture", the menu's texts and adjustments. It keeps the
// files the step touched (pictures, side files) as they were before and after
// it, as bytes, with the menu background (MenuImage) before and after. Undo
// writes the files back as they were (a deleted picture comes back, an added
// copy goes, a side file gets its old text), redo as the step left them.
//
// The editor does the step itself: the command is made before (Record), the
// step runs, then Finish takes the files' new state. Its first run changes
// nothing. `follow` is told after each undo and redo (the picture list and
// background are to be shown anew), with a message when a file could not be
// written.
//
// Threads: UI thread only.
class MenuFilesCommand : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(MenuFilesCommand)

public:
    using Follow = std::function<void(const QString& error)>;

    // Null, after `*error` is set, when a file of `paths` exists but cannot
    // be read: the step must not run, it could not be undone.
    static MenuFilesCommand* Record(ProjectHistory& history, const QStringList& paths, const QString& name,
                                    Follow follow, QString* error);
    // After the step: false when it changed neither a file nor the
    // background (the command is then not worth a step).
    bool Finish();

    void redo() override;
    void undo() override;

private:
    struct FileState {
        QString path;
        std::optional<QByteArray> before; // none: the file did not exist
        std::optional<QByteArray> after;
    };
    MenuFilesCommand(ProjectHistory& history, Follow follow);
    void Apply(bool after);

    ProjectHistory& history_;
    Follow follow_;
    std::vector<FileState> files_;
    QString imageBefore_;
    QString imageAfter_;
    bool done_ = true; // the step ran before the first redo
};
