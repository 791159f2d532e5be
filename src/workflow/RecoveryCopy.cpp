/*
 * Timer-driven checks take a Snapshot of the project and compare it with written_, the bytes last
 * handed to a write. They start at most one background write through std::async. Remove collects
 * any running write before deleting the file.
 */
#include "workflow/RecoveryCopy.h"
#include "core/AppPaths.h"
#include "workflow/ProjectCommands.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool WriteAtomically(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write or a failed commit leaves the old file in place, as QSaveFile replaces it only
    // on commit.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

RecoveryCopy::RecoveryCopy(ProjectCommands& commands, const QString& path)
    : commands_(commands), path_(path) {
    timer_.setInterval(kCheckMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Check(); });
}

RecoveryCopy::~RecoveryCopy() {
    if (writing_.valid()) writing_.wait();
}

QString RecoveryCopy::DefaultPath() {
    return AppPaths::StateFolder() + "/recovery/unsaved.ids";
}

bool RecoveryCopy::Exists() const {
    return QFileInfo(path_).isFile();
}

void RecoveryCopy::Check(bool wait) {
    if (!commands_.HasUnsavedWork()) {
        // written_ is also emptied, so the next change is written in full even if the same bytes
        // were written before.
        if (!written_.isEmpty() || Exists()) Remove();
        return;
    }
    const QByteArray bytes = commands_.Snapshot();
    if (bytes == written_) {
        if (wait && writing_.valid()) writing_.wait();
        return;
    }
    Write(bytes, wait);
}

void RecoveryCopy::Write(const QByteArray& bytes, bool wait) {
    // One write at a time; a state that changes while one runs is written
    // at the next check.
    if (writing_.valid()) {
        // Without wait, a write still running makes this call give up; the next check tries again.
        if (!wait && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        writing_.get();
    }
    written_ = bytes;
    // The worker gets copies of the path and the bytes and touches no member.
    writing_ = std::async(std::launch::async, [path = path_, bytes] { return WriteAtomically(path, bytes); });
    if (wait) writing_.wait();
}

void RecoveryCopy::Remove() {
    if (writing_.valid()) writing_.get();
    written_.clear();
    QFile::remove(path_);
}
