#pragma once
#include <QCoreApplication>
#include <QList>
#include <QUndoStack>
#include <functional>

class QUndoCommand;
class TProject;

// What a done, undone or redone step changed, for the views to follow: the
// album shown afterwards (-1: none), the photos to select in it (their
// pictures or effects changed), whether photos were added, removed or moved
// and whether the album list itself changed (an album deleted or moved);
// whether the menu buttons' places, captions or fonts changed (the menu
// control then shows them as the albums hold them).
struct HistoryStep {
    // `album` of a step that changed the menu's own fields, no album.
    static constexpr int kMenuOnly = -2;
    int album = -1;
    QList<int> selection;
    bool photoList = false;
    bool albumList = false;
    bool menuButtons = false;
};

// The undo history of one project: every edit of the project is a
// QUndoCommand pushed here by a controller; the stack's clean state is the
// "project has changed" flag (a save marks it clean; undoing back to the
// saved state is clean again). While the project is held by a production
// run or the preview player, edits and undo are refused.
//
// Threads: UI thread only.
class ProjectHistory {
    Q_DECLARE_TR_FUNCTIONS(ProjectHistory)

public:
    explicit ProjectHistory(TProject& project);
    // Nobody hears of the steps dropped with the history.
    ~ProjectHistory();
    ProjectHistory(const ProjectHistory&) = delete;
    ProjectHistory& operator=(const ProjectHistory&) = delete;

    TProject& Project() { return project_; }
    QUndoStack& Stack() { return stack_; }

    // True while the project may not change (a production run, the preview
    // player). Unset: never.
    std::function<bool()> EditingLocked;
    // After a command changed the project (on redo, undo and its first
    // run): what the views show next. Unset: skipped.
    std::function<void(const HistoryStep& step)> OnStep;

    bool Locked() const { return EditingLocked && EditingLocked(); }
    // Runs `command` and keeps it for undo; refused (deleted, nothing
    // changed, false) while Locked().
    bool Push(QUndoCommand* command);
    bool Undo();
    bool Redo();
    bool IsClean() const { return stack_.isClean(); }
    void MarkClean() { stack_.setClean(); }
    // The project changed without a step (the settings' new aspect moved the
    // menu buttons): no state of the history is the saved one any more.
    void ForgetSavedState() { stack_.resetClean(); }
    // Forgets every step (a project opened or started anew); clean.
    void Clear() { stack_.clear(); }

    // Called by the commands after they changed the project.
    void Stepped(const HistoryStep& step) {
        if (OnStep) OnStep(step);
    }

private:
    TProject& project_;
    QUndoStack stack_;
};
