/*
 * Writes the burner's command log. Append formats an entry outside the lock and then writes it
 * under one process-wide mutex that Delete shares, so entries never interleave.
 */
#include "burn/DebugLog.h"
#include "core/AppPaths.h"
#include <QDir>
#include <QFile>
#include <mutex>

namespace {
std::mutex logMutex;
}

QString DebugLog::Path() {
    return AppPaths::StateFile("dvddebug.txt");
}

void DebugLog::Append(const QStringList& commands, const QStringList& lines, bool emptyLineAfter) {
    QString text;
    for (const QString& command : commands)
        text += command + "\n";
    for (const QString& line : lines)
        text += (line.startsWith('\n') ? line.mid(1) : line) + "\n";
    text += QString(94, '-') + "\n";
    if (emptyLineAfter) text += "\n";

    std::lock_guard lock(logMutex);
    // The folder is made again on every append, so a log whose folder was removed is recreated;
    // when the file cannot be opened, the entry is dropped.
    QDir().mkpath(AppPaths::StateFolder());
    QFile file(Path());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) file.write(text.toUtf8());
}

void DebugLog::Delete() {
    std::lock_guard lock(logMutex);
    QFile::remove(Path());
}
