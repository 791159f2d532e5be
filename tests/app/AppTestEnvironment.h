#pragma once
// The program's surroundings for a test: HOME and the XDG folders in a
// temporary folder (TempEnvironment), the runtime folder that holds the
// instance socket there too, and an empty tool folder, so no real drive or
// running program is reached.
#include "support/TempEnvironment.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <functional>

class AppTestEnvironment : public TempEnvironment {
public:
    AppTestEnvironment() {
        for (const char* name : {"XDG_RUNTIME_DIR", "QUENDRA_TOOL_FOLDER"})
            saved_[name] = qgetenv(name);
        QDir().mkpath(File("runtime"));
        QDir().mkpath(File("tools"));
        QFile::setPermissions(File("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", File("runtime").toUtf8());
        qputenv("QUENDRA_TOOL_FOLDER", File("tools").toUtf8());
    }
    ~AppTestEnvironment() {
        for (const auto& [name, value] : saved_)
            qputenv(name.c_str(), value);
    }

private:
    std::map<std::string, QByteArray> saved_;
};

// Runs the event loop until `done` holds; false when `timeoutMs` passed first.
inline bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}

// Runs the event loop for `milliseconds`.
inline void ProcessEventsFor(int milliseconds) {
    ProcessEventsUntil([] { return false; }, milliseconds);
}
