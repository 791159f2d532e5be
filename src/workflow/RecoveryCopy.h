#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <future>

class ProjectCommands;

// The recovery copy of a project with unsaved changes, so that a crash, a
// kill or a power cut loses at most the last few seconds of work: every
// kCheckMs the project is compared with what was last opened or saved, and
// while it has changes the copy is brought up to date (written atomically on
// a worker thread, never twice for the same state); once it has none (saved,
// or closed without changes) the copy is removed. The copy is a project file.
// The checks run once Start() was called.
//
// Threads: the UI thread; the writes run on a worker, one at a time.
class RecoveryCopy : public QObject {
public:
    static constexpr int kCheckMs = 3000;

    RecoveryCopy(ProjectCommands& commands, const QString& path = DefaultPath());
    // Leaves the copy where it is: only a project without changes removes it.
    ~RecoveryCopy() override;

    // $XDG_STATE_HOME/quendra-dvd-slideshow/recovery/unsaved.ids
    static QString DefaultPath();
    QString Path() const { return path_; }
    bool Exists() const;
    // Starts the checks (not before a copy left by the last run was offered).
    void Start() { timer_.start(); }

    // Compares and writes or removes now; the timer calls it. `wait`: the
    // write is finished on return (a signal, a close).
    void Check(bool wait = false);
    void Remove();

private:
    void Write(const QByteArray& bytes, bool wait);

    ProjectCommands& commands_;
    QString path_;
    QTimer timer_;
    QByteArray written_;
    std::future<bool> writing_;
};
