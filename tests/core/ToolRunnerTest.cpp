/*
 * Checks ToolRunner, which starts a program from an argv list with ToolOptions (input and output
 * files, extra environment, working folder, merged error output, a per-line callback) and returns
 * a ToolResult holding start, exit, signal and cancel state plus captured output; WriteTextFile is
 * checked at the end. Cancelling works through cancel() or the stop token given to beginRun and
 * holds for later run calls until the next beginRun. RunUntilReady lets a test cancel while a tool
 * is known to be running. The process checks read /proc, so these tests assume Linux.
 */
#include "core/ToolRunner.h"
#include "core/TextFileWriter.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <stop_token>
#include <thread>

namespace {

// "sh" fills $0, so the extra arguments arrive as $1, $2 and so on, each as one word.
QStringList Shell(const QString& script, const QStringList& arguments = {}) {
    return QStringList{"/bin/sh", "-c", script, "sh"} + arguments;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A missing file reads as "<missing>", which no expected value equals.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// True when the process is gone or only a zombie waiting for a reaper.
bool ProcessEnded(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.readAll();
    // The name in parentheses may itself hold blanks or ')', so the state letter is taken two
    // bytes after the last ')'; a missing file or no ')' counts as ended.
    const qsizetype afterName = text.lastIndexOf(')');
    return afterName < 0 || text.mid(afterName + 2, 1) == "Z";
}

// A tool run on a thread of its own; `started` is ready once the tool has
// printed "ready".
struct BackgroundRun {
    std::future<void> started;
    std::future<ToolResult> result;
};

BackgroundRun RunUntilReady(ToolRunner& runner, const QStringList& argv) {
    // The promise is shared because the lambda is copied into the async task; the signalled flag
    // keeps a second "ready" line from setting it twice, which would throw.
    auto ready = std::make_shared<std::promise<void>>();
    BackgroundRun run;
    run.started = ready->get_future();
    // runner is captured by reference, so it must outlive the returned future.
    run.result = std::async(std::launch::async, [&runner, argv, ready] {
        bool signalled = false;
        return runner.run(argv, {.onLine = [&](const QString& line) {
                              if (line == "ready" && !signalled) {
                                  signalled = true;
                                  ready->set_value();
                              }
                          }});
    });
    return run;
}

} // namespace

TEST(ToolRunner, ReportsExitStatusAndLastLinesOfEachStream) {
    ToolRunner runner;
    const ToolResult result =
        runner.run(Shell("echo out1; echo out2; echo err1 >&2; echo >&2; echo err2 >&2; exit 3"));
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.describe(), "exited with status 3");
    // lastLines prefers the error stream; the blank line from "echo >&2" is not counted, so the
    // last five error lines are just err1 and err2.
    EXPECT_EQ(result.lastLines(1), QStringList{"err2"});
    EXPECT_EQ(result.lastErrorLines(5), (QStringList{"err1", "err2"}));
    EXPECT_EQ(result.lastOutputLines(5), (QStringList{"out1", "out2"}));

    const ToolResult quiet = runner.run(Shell("echo only-output; exit 1"));
    EXPECT_EQ(quiet.lastLines(3), QStringList{"only-output"}) << "falls back to the output";
    EXPECT_TRUE(runner.run({"true"}).ok()) << "a bare name is looked up on PATH";
}

TEST(ToolRunner, ArgumentsReachTheToolWholeWithoutAShell) {
    // Blanks, a leading dash, quotes, shell syntax, an empty string and non-ASCII text must each
    // arrive as one unchanged argument, and $(touch x) must not run.
    const QStringList tricky{"two words", "-leading-dash", "quote\"and'apostrophe", "$(touch x); *", "",
                             "été"};
    ToolRunner runner;
    const ToolResult result = runner.run(Shell("for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done", tricky));
    ASSERT_TRUE(result.ok()) << qPrintable(result.describe());
    EXPECT_EQ(QString::fromUtf8(result.output),
              "[two words]\n[-leading-dash]\n[quote\"and'apostrophe]\n[$(touch x); *]\n[]\n[été]\n");
}

TEST(ToolRunner, RedirectsStandardInputAndOutputToFiles) {
    QTemporaryDir folder;
    const QString input = folder.filePath("in put.bin");
    const QString output = folder.filePath("out put.bin");
    // The length 20 keeps the NUL byte and everything after it; both file names hold a blank.
    QByteArray bytes("first\nsecond\0third\r\n", 20);
    bytes.append(QByteArray(200000, 'x'));
    {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ToolRunner runner;
    const ToolResult result = runner.run({"cat"}, {.stdinFile = input, .stdoutFile = output});
    ASSERT_TRUE(result.ok()) << qPrintable(result.describe());
    EXPECT_EQ(ReadAll(output), bytes);
    // With stdoutFile set, nothing is captured in output.
    EXPECT_TRUE(result.output.isEmpty());

    const ToolResult noInput = runner.run({"cat"});
    EXPECT_TRUE(noInput.ok()) << "without an input file the tool reads an empty stream";
    EXPECT_TRUE(noInput.output.isEmpty());
}

TEST(ToolRunner, AddsEnvironmentAndSetsWorkingFolder) {
    QTemporaryDir folder;
    ToolRunner runner;
    const ToolResult result = runner.run(Shell("echo \"$VIDEO_FORMAT\"; echo \"$HOME\" | wc -c; pwd"),
                                         {.env = {{"VIDEO_FORMAT", "PAL"}}, .workingFolder = folder.path()});
    ASSERT_TRUE(result.ok());
    const QStringList lines = result.lastOutputLines(3);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "PAL");
    // wc -c counts the newline, so an empty HOME would print 1.
    EXPECT_NE(lines[1].trimmed(), "1") << "the inherited environment stays";
    // Compared canonically because the temporary path may pass through symlinks.
    EXPECT_EQ(QDir(lines[2]).canonicalPath(), QDir(folder.path()).canonicalPath());
}

TEST(ToolRunner, MergedErrorOutputKeepsTheOrderWritten) {
    ToolRunner runner;
    const ToolResult result =
        runner.run(Shell("echo one; echo two >&2; echo three; echo four >&2"), {.mergeErrorOutput = true});
    EXPECT_EQ(result.output, "one\ntwo\nthree\nfour\n");
    EXPECT_TRUE(result.errorOutput.isEmpty());
}

TEST(ToolRunner, LineCallbackSplitsAtCarriageReturnsAndLineFeeds) {
    QStringList lines;
    ToolRunner runner;
    const ToolResult result =
        runner.run(Shell("printf 'STAT: 1%%\\rSTAT: 2%%\\r'; printf 'done\\r\\n' >&2; printf 'tail'"),
                   {.onLine = [&](const QString& line) { lines.append(line); }});
    ASSERT_TRUE(result.ok());
    // stdout and stderr are separate streams, so their lines may reach the callback in either
    // order and sorting removes that. "done\r\n" yields one line, not an empty one after it, and
    // the unterminated "tail" is still delivered.
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"STAT: 1%", "STAT: 2%", "done", "tail"}));
}

TEST(ToolRunner, ReportsWhatCouldNotBeStarted) {
    QTemporaryDir folder;
    ToolRunner runner;
    struct Case {
        QStringList argv;
        ToolOptions options;
    };
    // A path that does not exist, a name not found on PATH, an empty argv, a missing input file,
    // an output file in a missing folder, and a folder in place of a program.
    const Case cases[] = {
        {{folder.filePath("no-such-tool")}, {}},
        {{"no-such-tool-on-path-quendra"}, {}},
        {{}, {}},
        {{"cat"}, {.stdinFile = folder.filePath("missing.txt")}},
        {{"cat"}, {.stdoutFile = folder.filePath("missing/out.txt")}},
        {{folder.path()}, {}},
    };
    for (const Case& c : cases) {
        const ToolResult result = runner.run(c.argv, c.options);
        EXPECT_FALSE(result.started) << qPrintable(c.argv.join(' '));
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.startError.isEmpty());
        EXPECT_TRUE(result.describe().startsWith("could not be started: "));
    }
    EXPECT_FALSE(runner.running());
}

TEST(ToolRunner, CancelEndsAChildThatIgnoresTerminationAndItsGrandchildren) {
    QTemporaryDir folder;
    const QString pidFile = folder.filePath("pids");
    ToolRunner runner;
    // The shell ignores SIGTERM, and since an ignored signal stays ignored across fork and exec,
    // so do both sleeps; their pids go to the file, then "ready" lets the test cancel.
    auto [started, job] =
        RunUntilReady(runner, Shell("trap '' TERM; sleep 300 & echo $! > \"$1\"; sleep 300 & "
                                    "echo $! >> \"$1\"; echo ready; wait; wait",
                                    {pidFile}));
    ASSERT_EQ(started.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(runner.running());
    runner.cancel();
    runner.cancel(); // a second cancel changes nothing
    ASSERT_EQ(job.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the run must end";
    const ToolResult result = job.get();
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.termSignal, SIGKILL) << "SIGTERM was ignored, SIGKILL ended it";
    const QList<QByteArray> pids = ReadAll(pidFile).trimmed().split('\n');
    ASSERT_EQ(pids.size(), 2);
    for (const QByteArray& pid : pids) {
        // Killed processes vanish asynchronously, so each pid is polled for up to 100 x 20 ms = 2
        // s.
        for (int i = 0; i < 100 && !ProcessEnded(pid.toLongLong()); ++i)
            QThread::msleep(20);
        EXPECT_TRUE(ProcessEnded(pid.toLongLong())) << "grandchild " << pid.constData() << " still runs";
    }
    EXPECT_FALSE(runner.running());

    const ToolResult refused = runner.run(Shell("echo again"));
    EXPECT_TRUE(refused.cancelled) << "the cancel holds for the rest of the run";
    EXPECT_FALSE(refused.started);

    // beginRun starts a new run and clears the cancel.
    runner.beginRun();
    const ToolResult next = runner.run(Shell("echo again"));
    EXPECT_TRUE(next.ok()) << "a new run forgets the cancel";
    EXPECT_FALSE(next.cancelled);
}

// The tool itself ends on SIGTERM, but something it started ignores it and
// holds none of its output: that one gets SIGKILL with the group after the grace.
TEST(ToolRunner, CancelKillsAGrandchildThatOutlivesTheToolAndIgnoresTermination) {
    QTemporaryDir folder;
    const QString pidFile = folder.filePath("grandchild");
    ToolRunner runner;
    // The grandchild has all three streams on /dev/null, so it holds none of the run's output; the
    // outer shell does not trap TERM and ends on it.
    auto [started, job] =
        RunUntilReady(runner, Shell("sh -c \"trap '' TERM; exec sleep 300\" >/dev/null 2>&1 "
                                    "</dev/null & echo $! > \"$1\"; echo ready; wait",
                                    {pidFile}));
    ASSERT_EQ(started.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    runner.cancel();
    ASSERT_EQ(job.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the run must end";
    EXPECT_TRUE(job.get().cancelled);
    const qint64 grandchild = ReadAll(pidFile).trimmed().toLongLong();
    ASSERT_GT(grandchild, 0);
    for (int i = 0; i < 100 && !ProcessEnded(grandchild); ++i)
        QThread::msleep(20);
    const bool ended = ProcessEnded(grandchild);
    // A leftover 300 s sleep is killed here so a failing test does not leave it running.
    if (!ended) ::kill(static_cast<pid_t>(grandchild), SIGKILL);
    EXPECT_TRUE(ended) << "the grandchild outlives the cancel";
}

TEST(ToolRunner, DoesNotWaitForeverOnAnOutputKeptOpenByALeftoverProcess) {
    ToolRunner runner;
    // The backgrounded sleep inherits the output pipe and keeps it open after the shell exits, yet
    // the run must still return; its pid is the first line, killed at the end.
    const ToolResult result = runner.run(Shell("sleep 60 & echo $!; echo done"));
    EXPECT_TRUE(result.ok());
    const QStringList lines = result.lastOutputLines(2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], "done");
    ::kill(lines[0].toInt(), SIGKILL);
}

// A cancel that arrives between two tools, by cancel() or by the owner's stop
// token, keeps the next tool from starting at all: nothing it would have
// written is touched.
TEST(ToolRunner, CancelBeforeAToolStartsKeepsItFromStarting) {
    QTemporaryDir folder;
    const QString marker = folder.filePath("ran");
    const QString output = folder.filePath("out");
    ASSERT_TRUE(WriteTextFile(output, "kept"));
    std::stop_source ownerStop;
    const std::function<void(ToolRunner&)> cancels[] = {
        [](ToolRunner& runner) { runner.cancel(); },
        [&](ToolRunner&) { ownerStop.request_stop(); },
    };
    for (const auto& cancel : cancels) {
        // Each case gets an unstopped source, so only the cancel under test stops the run.
        ownerStop = std::stop_source();
        ToolRunner runner;
        runner.beginRun(ownerStop.get_token());
        cancel(runner);
        const ToolResult result = runner.run(Shell("touch \"$1\"", {marker}), {.stdoutFile = output});
        EXPECT_TRUE(result.cancelled);
        EXPECT_FALSE(result.started);
        EXPECT_EQ(result.describe(), "was cancelled");
        EXPECT_FALSE(QFile::exists(marker));
        // The output still holds "kept": a refused tool never opens, and so never truncates, its
        // stdoutFile.
        EXPECT_EQ(ReadAll(output), "kept");
    }
}

TEST(ToolRunner, OwnersStopTokenEndsTheRunningTool) {
    std::stop_source ownerStop;
    ToolRunner runner;
    runner.beginRun(ownerStop.get_token());
    std::promise<void> readyPromise;
    std::future<void> ready = readyPromise.get_future();
    auto job = std::async(std::launch::async, [&] {
        // The only line printed is "ready", so the promise is set once; sleep obeys SIGTERM, so no
        // SIGKILL is needed.
        return runner.run(Shell("echo ready; sleep 300"),
                          {.onLine = [&](const QString&) { readyPromise.set_value(); }});
    });
    ASSERT_EQ(ready.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    ownerStop.request_stop();
    ASSERT_EQ(job.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the run must end";
    const ToolResult result = job.get();
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.termSignal, SIGTERM);
}

TEST(ToolRunner, CommandTextQuotesWhatNeedsIt) {
    // Blank or empty arguments are wrapped in double quotes and inner double quotes get a
    // backslash; plain ones stay bare.
    EXPECT_EQ(ToolRunner::commandText({"/usr/bin/xorrecord", "dev=/dev/sr0", "-atip"}),
              "/usr/bin/xorrecord dev=/dev/sr0 -atip");
    EXPECT_EQ(ToolRunner::commandText({"genisoimage", "-o", "/a b/x.iso", "", "say \"hi\""}),
              "genisoimage -o \"/a b/x.iso\" \"\" \"say \\\"hi\\\"\"");
}

TEST(TextFileWriter, WritesTheBytesExactlyAndTruncates) {
    QTemporaryDir folder;
    const QString path = folder.filePath("dvd.xml");
    ASSERT_TRUE(WriteTextFile(path, QString(5000, 'z')));
    // This text is shorter than the 5000 bytes before it, so a leftover tail would show; it is
    // written as UTF-8 with no added line end.
    ASSERT_TRUE(WriteTextFile(path, "<dvdauthor>\n  é</dvdauthor>"));
    EXPECT_EQ(ReadAll(path), QString("<dvdauthor>\n  é</dvdauthor>").toUtf8())
        << "no terminator, old text gone";
    ASSERT_TRUE(WriteTextFile(path, ""));
    EXPECT_EQ(ReadAll(path), QByteArray());

    QString error;
    // A folder that does not exist makes the write fail, and the error names the path.
    EXPECT_FALSE(WriteTextFile(folder.filePath("missing/dvd.xml"), "x", &error));
    EXPECT_TRUE(error.contains("missing/dvd.xml"));
}
