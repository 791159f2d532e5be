#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <mutex>
#include <stop_token>
#include <sys/types.h>
#include <utility>
#include <vector>

// How one tool run ended and what the tool printed.
struct ToolResult {
    bool started = false;   // false: the program could not be started, `startError` says why
    bool cancelled = false; // ended, or never started, because the run was cancelled
    int exitCode = -1;      // the exit status when the tool exited by itself
    int termSignal = 0;     // the signal that ended it, else 0
    QString startError;
    QByteArray output;      // captured standard output (only its last part when very long)
    QByteArray errorOutput; // captured standard error output (likewise)

    bool ok() const { return started && !cancelled && termSignal == 0 && exitCode == 0; }
    // The last `count` non-blank lines of the error output, or of the output
    // when the error output holds none. Lines end at "\n" or "\r".
    QStringList lastLines(int count) const;
    QStringList lastOutputLines(int count) const;
    QStringList lastErrorLines(int count) const;
    // How the run ended, in a few words: "exited with status 2", "was
    // cancelled", "could not be started: No such file or directory" ...
    QString describe() const;
};

// What a run needs besides its argv.
struct ToolOptions {
    // Added to (or replacing in) the environment the program inherits.
    std::vector<std::pair<QString, QString>> env;
    // Opened for reading as standard input; empty: /dev/null.
    QString stdinFile;
    // Created or truncated as standard output; empty: the output is captured.
    QString stdoutFile;
    // The child's working folder; empty: ours.
    QString workingFolder;
    // Standard error goes where standard output goes, in the order written.
    bool mergeErrorOutput = false;
    // Called on the running thread for every line the tool prints on a
    // captured stream, without its end; lines end at "\n" or "\r" (progress
    // lines of dvdauthor end in carriage returns). Blank lines are skipped.
    std::function<void(const QString& line)> onLine;
};

// Runs command-line tools as child processes from argv arrays, never through
// a shell. The child gets a process group of its own, so that cancel() ends
// it and everything it started at once: SIGTERM to the group, then SIGKILL
// after a short grace, also for what outlives the tool itself. The child is
// killed when the thread that runs it ends, so a tool never outlives this
// process, even after kill -9.
//
// A cancel is latched for the whole run of the runner's owner: it ends the
// tool that runs and refuses every tool started after it, until beginRun().
// The owner may also hand in the stop token of its run, which the runner
// follows in the same way.
//
// run() blocks its caller until the tool has ended; cancel() and a stop
// request may come from any thread. One runner runs one tool at a time.
class ToolRunner {
public:
    // Captured output beyond this is dropped from the front.
    static constexpr int kCaptureLimitBytes = 1 << 20;
    // Time between SIGTERM and SIGKILL on a cancel.
    static constexpr std::chrono::milliseconds kCancelGrace{1000};
    // How long output is still read after the tool itself has ended, while
    // something it started keeps its output open.
    static constexpr std::chrono::milliseconds kDrainAfterExit{1000};

    // Runs argv[0] (a path, or a name looked up on PATH) with the rest as
    // its arguments and waits, without limit, until it ends.
    ToolResult run(const QStringList& argv, const ToolOptions& options = {});

    // Starts a new run of the owner: forgets an earlier cancel() and follows
    // `stop` from now on. Not while a tool runs.
    void beginRun(std::stop_token stop = {});
    // Ends the running tool and its children, and makes every later run()
    // return cancelled without starting anything, until beginRun().
    void cancel();
    bool cancelRequested() const;
    bool running() const;

    // argv as one readable line for logs and messages; arguments with blanks
    // or quotes are shown in double quotes.
    static QString commandText(const QStringList& argv);

private:
    // SIGTERM to the running child's group, once, when a cancel was asked for.
    void terminateIfCancelled();
    // After a cancel whose grace is over: SIGKILL to the child's group, once.
    void killIfGraceOver();
    void KillGroupLeftAfterCancel(pid_t group);
    bool stopRequestedLocked() const;
    std::stop_token runStopToken() const;

    mutable std::mutex mutex_;
    pid_t group_ = 0; // the running child, leader of its own process group
    std::stop_source ownStop_;
    std::stop_token runStop_;
    bool termSent_ = false;
    bool killSent_ = false;
    std::chrono::steady_clock::time_point cancelTime_;
};
