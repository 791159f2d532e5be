#pragma once
// What the window benchmarks share: a prompter that answers nothing, the
// user's folders in a temporary folder, and a watch on the UI thread's event
// loop.
#include "core/Prompter.h"
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <functional>
#include <utility>

// Answers nothing and shows nothing; keeps the messages for the report.
class SilentPrompter : public Prompter {
public:
    void message(const QString& text, const QString&, Icon) override { messages.append(text); }
    bool question(const QString&, const QString&, Icon) override { return false; }
    Answer questionYesNoCancel(const QString&, const QString&, Icon) override { return Answer::Cancel; }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }

    QStringList messages;
};

// The user's folders of the program (settings, thumbnail cache) in a
// temporary folder for the life of the object.
class TemporaryHome {
public:
    TemporaryHome() {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            saved_.append({name, qgetenv(name)});
            qputenv(name, (folder_.path() + "/" + name).toUtf8());
        }
    }
    ~TemporaryHome() {
        for (const auto& [name, value] : saved_)
            qputenv(name, value);
    }

private:
    QTemporaryDir folder_;
    QList<std::pair<const char*, QByteArray>> saved_;
};

// CPU time of the calling thread.
inline double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + now.tv_nsec / 1e6;
}

// Runs the UI thread's event loop until `done` holds (or `timeoutMs` passed)
// with a 1 ms timer: the largest gap between its ticks (wall clock), the
// largest CPU time the UI thread spent between two ticks (its own work,
// whatever else runs on the machine) and the time taken.
struct LoopWatch {
    double maxGapMs = 0;
    double maxBusyMs = 0;
    double elapsedMs = 0;
    bool done = false;

    // Another run's figures: the times add up, the gaps keep the largest.
    void Add(const LoopWatch& other) {
        maxGapMs = std::max(maxGapMs, other.maxGapMs);
        maxBusyMs = std::max(maxBusyMs, other.maxBusyMs);
        elapsedMs += other.elapsedMs;
    }
};

inline LoopWatch RunUntil(const std::function<bool()>& done, int timeoutMs = 600000) {
    LoopWatch watch;
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    double lastCpu = ThreadCpuMs();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        watch.maxGapMs = std::max(watch.maxGapMs, (now - lastTick) / 1e6);
        const double cpu = ThreadCpuMs();
        watch.maxBusyMs = std::max(watch.maxBusyMs, cpu - lastCpu);
        lastCpu = cpu;
        lastTick = now;
        if (done()) {
            watch.done = true;
            loop.quit();
        } else if (now / 1000000 > timeoutMs) {
            loop.quit();
        }
    });
    clock.start();
    ticker.start();
    loop.exec();
    watch.elapsedMs = clock.nsecsElapsed() / 1e6;
    return watch;
}
