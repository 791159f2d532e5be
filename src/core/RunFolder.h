#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

// A folder a run makes for itself under a unique name and removes at its end,
// whatever happened. It holds a marker: a lock file kept locked while the
// run lives. The next run recognises what a killed run left behind by a
// marker whose owner is gone, and never takes the folder of a run that still
// works for a leftover.
//
// Threads: one object belongs to one thread; RemoveLeftovers may run on any.
class RunFolder {
public:
    static constexpr const char* kMarker = ".quendra-run.lock";

    RunFolder();
    // Removes the folder with everything in it.
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // Makes `parent`/`prefix`XXXXXX with its marker; false with `error` when
    // it cannot be made.
    bool Create(const QString& parent, const QString& prefix, QString* error);
    QString Path() const { return path_; }
    // Removes the folder now (the destructor does it otherwise).
    void Remove();

    // Removes the folders in `parent` whose marker's run has ended without
    // removing them; returns their paths.
    static QStringList RemoveLeftovers(const QString& parent);

    // Gives `made` (a file or folder of the run) the name `target`, which
    // must be free, an empty folder (for a folder) or an empty file (for a
    // file): nothing of the user's is replaced. Both lie on one file system.
    static bool MoveIntoPlace(const QString& made, const QString& target, QString* error);

private:
    QString path_;
    std::unique_ptr<QLockFile> marker_;
};
