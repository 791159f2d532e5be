#pragma once
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

// Every file and folder below `root` (hidden ones included) with its content,
// to show that nothing was added, changed or taken away.
inline std::map<QString, QByteArray> Snapshot(const QString& root) {
    std::map<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        entries[QDir(root).relativeFilePath(path)] =
            it.fileInfo().isDir()
                ? QByteArray("<folder>")
                : (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return entries;
}

// The names of a snapshot, for a readable failure message.
inline std::string Names(const std::map<QString, QByteArray>& entries) {
    QStringList names;
    for (const auto& [name, content] : entries)
        names.append(name);
    return names.join(", ").toStdString();
}
