/*
 * Gates each push, undo and redo on Locked(); a refused push deletes the command itself, as the
 * stack never received it.
 */
#include "workflow/ProjectHistory.h"
#include <QUndoCommand>

ProjectHistory::ProjectHistory(TProject& project) : project_(project) {}

ProjectHistory::~ProjectHistory() {
    QObject::disconnect(&stack_, nullptr, nullptr, nullptr);
    EditingLocked = nullptr;
    OnStep = nullptr;
}

bool ProjectHistory::Push(QUndoCommand* command) {
    if (Locked()) {
        delete command;
        return false;
    }
    stack_.push(command);
    return true;
}

bool ProjectHistory::Undo() {
    // Undo and redo also refuse, returning false, when the stack has nothing to take back or redo.
    if (Locked() || !stack_.canUndo()) return false;
    stack_.undo();
    return true;
}

bool ProjectHistory::Redo() {
    if (Locked() || !stack_.canRedo()) return false;
    stack_.redo();
    return true;
}
