/*
 * Makes an undoable step out of file changes the editor performs itself. Record captures each
 * named file's bytes, or their absence, plus MenuImage, before the editor acts; Finish reads them
 * again and keeps only those that changed. The first redo, issued by the push, is skipped because
 * the step has already happened; later undo and redo write the stored bytes back, set MenuImage,
 * tell `follow` and report a menu-only step to the history.
 */
#include "workflow/MenuFilesCommand.h"
#include "core/TProject.h"
#include "workflow/ProjectHistory.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

namespace {

// The file's bytes; none when it does not exist; `readable` false when it
// exists but cannot be read.
std::optional<QByteArray> Contents(const QString& path, bool* readable = nullptr) {
    if (readable) *readable = true;
    // An absent file is recorded as no contents, so restoring it means removing it.
    if (!QFileInfo::exists(path)) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (readable) *readable = false;
        return std::nullopt;
    }
    return file.readAll();
}

// Puts `contents` back at `path` (written whole or not at all), or removes
// the file for none.
bool Restore(const QString& path, const std::optional<QByteArray>& contents) {
    // Restoring absence succeeds when the file is already gone or can be removed.
    if (!contents) return !QFileInfo::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    return file.open(QIODevice::WriteOnly) && file.write(*contents) == contents->size() && file.commit();
}

} // namespace

MenuFilesCommand::MenuFilesCommand(ProjectHistory& history, Follow follow)
    : history_(history), follow_(std::move(follow)) {}

MenuFilesCommand* MenuFilesCommand::Record(ProjectHistory& history, const QStringList& paths,
                                           const QString& name, Follow follow, QString* error) {
    auto* command = new MenuFilesCommand(history, std::move(follow));
    command->setText(name);
    command->imageBefore_ = history.Project().MenuImage;
    QStringList seen;
    for (const QString& path : paths) {
        // Empty and repeated paths are skipped, so each file is recorded once and restored once.
        if (path.isEmpty() || seen.contains(path)) continue;
        seen.append(path);
        bool readable = true;
        FileState state{path, Contents(path, &readable), std::nullopt};
        if (!readable) {
            if (error) *error = tr("Can't read \"%1\".").arg(QFileInfo(path).fileName());
            delete command;
            return nullptr;
        }
        command->files_.push_back(std::move(state));
    }
    return command;
}

bool MenuFilesCommand::Finish() {
    imageAfter_ = history_.Project().MenuImage;
    std::vector<FileState> changed;
    for (FileState& state : files_) {
        state.after = Contents(state.path);
        // Unchanged files are dropped, so undo never rewrites a file the step did not touch.
        if (state.after != state.before) changed.push_back(std::move(state));
    }
    files_ = std::move(changed);
    return !files_.empty() || imageAfter_ != imageBefore_;
}

void MenuFilesCommand::redo() {
    // Only the first redo is skipped: `done_` is reset to false, so every later redo applies.
    if (std::exchange(done_, false)) return;
    Apply(true);
}

void MenuFilesCommand::undo() {
    Apply(false);
}

void MenuFilesCommand::Apply(bool after) {
    QStringList failed;
    // A failed file does not stop the others; every failing name is collected into the message.
    for (const FileState& state : files_)
        if (!Restore(state.path, after ? state.after : state.before))
            failed.append(QFileInfo(state.path).fileName());
    history_.Project().MenuImage = after ? imageAfter_ : imageBefore_;
    if (follow_)
        follow_(failed.isEmpty() ? QString()
                                 : tr("Can't write \"%1\" in the menu pictures.").arg(failed.join("\", \"")));
    history_.Stepped({HistoryStep::kMenuOnly, {}, false, false});
}
