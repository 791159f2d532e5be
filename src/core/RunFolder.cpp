#include "core/RunFolder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>

namespace {

// A marker that is not held by a living process; it is removed on the way.
bool MarkerIsOrphaned(const QString& markerPath) {
    QLockFile probe(markerPath);
    probe.setStaleLockTime(0); // runs last hours: only a dead owner makes a marker stale
    if (!probe.tryLock(0)) return false;
    probe.unlock();
    return true;
}

} // namespace

RunFolder::RunFolder() = default;

RunFolder::~RunFolder() {
    Remove();
}

bool RunFolder::Create(const QString& parent, const QString& prefix, QString* error) {
    Remove();
    QByteArray pattern = QFile::encodeName(parent + "/" + prefix + "XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        *error =
            QString("Can't create a folder for the run in \"%1\": %2").arg(parent, qt_error_string(errno));
        return false;
    }
    path_ = QFile::decodeName(pattern);
    marker_ = std::make_unique<QLockFile>(path_ + "/" + kMarker);
    marker_->setStaleLockTime(0);
    if (!marker_->tryLock(0)) {
        *error = QString("Can't mark the run's folder \"%1\"").arg(path_);
        Remove();
        return false;
    }
    return true;
}

void RunFolder::Remove() {
    if (path_.isEmpty()) return;
    // The marker goes last: a folder half removed is still known as a leftover.
    QDir folder(path_);
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry.fileName() == kMarker) continue;
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    if (marker_) marker_->unlock();
    marker_.reset();
    folder.rmdir(path_);
    path_.clear();
}

QStringList RunFolder::RemoveLeftovers(const QString& parent) {
    QStringList removed;
    const QFileInfoList entries =
        QDir(parent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QString marker = entry.filePath() + "/" + kMarker;
        if (!QFileInfo(marker).isFile() || !MarkerIsOrphaned(marker)) continue;
        if (QDir(entry.filePath()).removeRecursively()) removed.append(entry.filePath());
    }
    return removed;
}

bool RunFolder::MoveIntoPlace(const QString& made, const QString& target, QString* error) {
    const QByteArray from = QFile::encodeName(made);
    const QByteArray to = QFile::encodeName(target);
    const QFileInfo existing(target);
    const bool madeIsDir = QFileInfo(made).isDir();
    // An empty folder or an empty file of that name is a place kept free for
    // the run; rename() replaces an empty folder only while it stays empty.
    const bool reserved =
        !existing.isSymLink() && ((madeIsDir && existing.isDir() && QDir(target).isEmpty()) ||
                                  (!madeIsDir && existing.isFile() && existing.size() == 0));
    int result = reserved
                     ? std::rename(from.constData(), to.constData())
                     : ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL && !reserved && !existing.exists() && !existing.isSymLink())
        result = std::rename(from.constData(), to.constData()); // a file system without RENAME_NOREPLACE
    if (result == 0) return true;
    const int reason = errno;
    if (reason == EEXIST || reason == ENOTEMPTY || reason == ENOTDIR || reason == EISDIR)
        *error = QString("\"%1\" was made by something else during the run; it is not replaced").arg(target);
    else
        *error = QString("Can't move the result to \"%1\": %2").arg(target, qt_error_string(reason));
    return false;
}
