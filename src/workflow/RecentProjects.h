#pragma once
#include <QString>
#include <QStringList>

// The projects last opened or saved, newest first, kept as one path a line
// in a small file of the program's state folder. Files that no longer exist
// are dropped whenever the list is read.
class RecentProjects {
public:
    static constexpr int kMaxEntries = 6;

    // `listFile` is where the list is kept (AppPaths::StateFile("recent-projects")).
    explicit RecentProjects(const QString& listFile);

    // The remembered projects that still exist, newest first.
    QStringList Files() const;
    // Puts `path` in front (once); the oldest beyond kMaxEntries goes.
    // When the list file cannot be written the project is not remembered.
    void Add(const QString& path);

private:
    void Write(const QStringList& files) const;

    QString listFile_;
};
