/*
 * Keeps the list file as the only store: Files parses it afresh on each call, and Add reads,
 * reorders and rewrites it whole.
 */
#include "workflow/RecentProjects.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

RecentProjects::RecentProjects(const QString& listFile) : listFile_(listFile) {}

QStringList RecentProjects::Files() const {
    QFile file(listFile_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList files;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
        if (QFileInfo(line).isFile() && !files.contains(line)) files.append(line);
    return files.mid(0, kMaxEntries);
}

void RecentProjects::Add(const QString& path) {
    // Stored absolute, so the same project reached by two relative paths is one entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = Files();
    files.removeAll(absolute);
    files.prepend(absolute);
    Write(files.mid(0, kMaxEntries));
}

void RecentProjects::Write(const QStringList& files) const {
    QDir().mkpath(QFileInfo(listFile_).path());
    QSaveFile file(listFile_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write((files.join('\n') + '\n').toUtf8());
    file.commit();
}
