// quendra-cli drives and burn, run as the user runs them.
#include "FakeTools.h"
#include "core/ToolRunner.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Result of one quendra-cli process: its exit code, and its standard output and standard error
// decoded from UTF-8.
struct CliRun {
    int exitCode;
    QString output;
    QString errors;
};

// Runs quendra-cli with the tool folder and the state folder given.
CliRun RunCli(const QStringList& arguments, const QString& toolFolder, const QString& stateFolder) {
    // Both XDG_STATE_HOME and XDG_CONFIG_HOME point at the state folder, so a run reads no
    // settings of the user's and writes its debug log under stateFolder/quendra-dvd-slideshow,
    // where the burn tests look for it.
    ToolOptions options{.env = {{"XDG_STATE_HOME", stateFolder}, {"XDG_CONFIG_HOME", stateFolder}}};
    // An empty tool folder adds no QUENDRA_TOOL_FOLDER entry. The burn onto a file drive passes ""
    // this way, so it runs with the real recorder.
    if (!toolFolder.isEmpty()) options.env.push_back({"QUENDRA_TOOL_FOLDER", toolFolder});
    ToolRunner runner;
    // The program path comes from the QUENDRA_CLI macro; the arguments follow it as the command
    // line the user would type.
    const ToolResult result = runner.run(QStringList{QUENDRA_CLI} + arguments, options);
    return {result.exitCode, QString::fromUtf8(result.output), QString::fromUtf8(result.errorOutput)};
}

} // namespace

namespace {

// On a failed open, ASSERT_TRUE returns only from this helper, so the calling test goes on with
// its next step.
void WriteImage(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// The fake recorder lists two drives and answers one -checkdrive per drive. Each drive must print
// as "index: name (address)" in listing order.
TEST(CliBurn, DrivesListsIndexNameAndDevice) {
    FakeTools tools;
    tools.SetRecorder({{"--devices", "devices-two-drives.txt"},
                       {"dev=/dev/sr0 -checkdrive", "checkdrive-dvd-writer.txt"},
                       {"dev=/dev/sr1 -checkdrive", "checkdrive-stdio.txt"}});
    const CliRun run = RunCli({"drives"}, tools.Path(""), tools.Path("state"));
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_TRUE(run.output.startsWith("0: HL-DT-ST DVDRAM GH24NSD1 LG00 (/dev/sr0)\n"
                                      "1: YOYODYNE WARP DRIVE FX01 (/dev/sr1)\n"))
        << qPrintable(run.output);

    // A second tool folder whose device listing shows no drive and exits with status 32; the
    // command must fail with the no-drive message.
    FakeTools none;
    none.SetRecorder({{"--devices", "devices-none.txt", 32}});
    none.SetImageMaker({});
    const CliRun empty = RunCli({"drives"}, none.Path(""), none.Path("state"));
    // On a machine with /dev/sr* nodes the no-drive outcome is not expected, so the rest is
    // skipped there.
    if (!QDir("/dev").entryList({"sr*"}, QDir::System).isEmpty()) GTEST_SKIP() << "this machine has drives";
    EXPECT_NE(empty.exitCode, 0);
    EXPECT_TRUE(empty.errors.contains("Can't find DVD Drive.")) << qPrintable(empty.errors);
}

// genisoimage builds a real image from one text file, and the real recorder writes it to a stdio:
// file drive. The image name holds a blank.
TEST(CliBurn, BurnsAnImageOntoAFilePseudoDriveWithTheRealRecorder) {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("content");
    QFile note(folder.filePath("content/note.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("burnt by the command line\n");
    note.close();
    const QString image = folder.filePath("my image.iso");
    ToolRunner runner;
    ASSERT_TRUE(runner.run({"genisoimage", "-quiet", "-o", image, folder.filePath("content")}).ok());
    const QString disc = folder.filePath("disc.img");

    const CliRun run = RunCli({"burn", image, "--device", "stdio:" + disc}, "", folder.filePath("state"));
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_EQ(run.output, "Done.\n");
    const QByteArray expected = ReadAll(image);
    // Only the start is compared, because the disc file may be longer than the image.
    EXPECT_TRUE(ReadAll(disc).startsWith(expected));
    EXPECT_TRUE(QFile::exists(folder.filePath("state/quendra-dvd-slideshow/dvddebug.txt")));
}

// Every case must end with a non-zero exit code and its message on standard error. The fake -atip
// answers put a CD-R in /dev/sr0 and no disc in /dev/sr1.
TEST(CliBurn, RefusesDiscsAndInputsItCannotBurn) {
    FakeTools tools;
    tools.SetRecorder({{"dev=/dev/sr0 -atip", "atip-cd-r.txt"}, {"dev=/dev/sr1 -atip", "atip-no-disc.txt"}});
    // The inputs are a folder with VIDEO_TS, a folder without it, a non-empty image and an empty
    // one. dvd.iso beside the dvd folder is what the "already exists" case meets.
    QDir(tools.Path("")).mkpath("dvd/VIDEO_TS");
    QDir(tools.Path("")).mkpath("not a dvd");
    WriteImage(tools.Path("dvd.iso"), "an image");
    WriteImage(tools.Path("empty.iso"), "");
    const QString image = tools.Path("dvd.iso");
    struct Case {
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {{"burn", image, "--device", "/dev/sr0"}, "Not Support CD-R Disc. Please insert a blank DVD disc."},
        {{"burn", image, "--device", "/dev/sr1"}, "Please insert a blank DVD disc."},
        {{"burn", tools.Path("missing.iso"), "--device", "/dev/sr0"}, "does not exist"},
        {{"burn", tools.Path("empty.iso"), "--device", "/dev/sr0"}, "is empty"},
        {{"burn", tools.Path("not a dvd"), "--device", "/dev/sr0"}, "holds no VIDEO_TS folder"},
        {{"burn", tools.Path("dvd"), "--device", "/dev/sr0"}, "already exists; it is not overwritten"},
        {{"burn", image, "--drive", "1", "--device", "/dev/sr0"}, "usage: burn"},
        {{"burn", image, "--drive", "first"}, "--drive needs a drive number"},
        {{"burn", image, "--device"}, "--device needs a value"},
        {{"burn"}, "usage: burn"},
    };
    // Each case is a separate CLI process on the same tool folder, so the recorder's call log
    // grows across all cases.
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.arguments, tools.Path(""), tools.Path("state"));
        EXPECT_NE(run.exitCode, 0) << qPrintable(c.arguments.join(' '));
        EXPECT_TRUE(run.errors.contains(c.message)) << qPrintable(run.errors);
    }
    // call.value(1) is the argument after "dev=...". Only -atip queries may appear there, so no
    // case reaches a writing step.
    for (const QStringList& call : tools.Calls("xorrecord"))
        EXPECT_EQ(call.value(1), "-atip") << "nothing was burnt";
    EXPECT_TRUE(tools.Calls("genisoimage").isEmpty());
}

// In each stage a fake tool writes its pid and becomes sleep 30, and then the CLI is signalled.
// The run must exit with 128 plus the signal, report "cancelled", leave no sleeper and no .iso,
// and stop the recorder chain at the cancelled step.
TEST(CliBurn, CtrlCEndsTheRunningToolAndRemovesTheTemporaryImage) {
    struct Case {
        const char* stage;
        int signal;
        QString imageMaker;       // shell lines of the image maker ("$2" is the image)
        QString writer;           // and of the recorder's writing step
        QString lastRecorderStep; // the chain stops at the cancelled step
    };
    FakeTools tools;
    const QString pidFile = tools.Path("sleeper.pid");
    // exec keeps the shell's pid for sleep, so the pid written by echo $$ is the process that
    // kill(pid, 0) later probes.
    const QString sleep = "echo $$ > " + ShellQuoted(pidFile) + "; exec sleep 30";
    // In the image stage the image maker writes a partial image and hangs, so the last recorder
    // call is -atip. In the writing stage the image is complete and the -dao step hangs.
    const Case cases[] = {
        {"image", SIGINT, "printf partial > \"$2\"; " + sleep, "exit 0", "-atip"},
        {"writing", SIGTERM, "printf image > \"$2\"", sleep, "-dao"},
    };
    QDir(tools.Path("")).mkpath("dvd/VIDEO_TS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // The pid file and the recorder log are cleared, so the wait and the Calls check see only
        // this case's run.
        QFile::remove(pidFile);
        QFile::remove(tools.Path("xorrecord.calls"));
        // The answer has match "-o", no fixture, exit 0 and shell lines; any image-maker call
        // whose arguments contain "-o" runs them.
        tools.SetImageMaker({{"-o", "", 0, c.imageMaker}});
        tools.SetRecorder({{"-atip", "atip-dvd-r-blank.txt"}, {"-dao", "", 0, c.writer}});
        QProcess cli;
        cli.start(QUENDRA_CLI, {"burn", tools.Path("dvd"), "--device", "/dev/sr0"});
        ASSERT_TRUE(cli.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // Polls in 50 ms steps until the fake tool has recorded its pid, the CLI has ended early,
        // or 60 s have passed.
        while (!QFile::exists(pidFile) && cli.state() == QProcess::Running && waited.elapsed() < 60000)
            cli.waitForFinished(50);
        ASSERT_TRUE(QFile::exists(pidFile)) << qPrintable(cli.readAllStandardError());
        ::kill(static_cast<pid_t>(cli.processId()), c.signal);
        ASSERT_TRUE(cli.waitForFinished(20000)) << "the signal did not end the command";
        const pid_t sleeper = static_cast<pid_t>(ReadAll(pidFile).trimmed().toLong());
        // Signal 0 only tests whether the process exists. A survivor is killed so it does not
        // outlive the test, and it is reported below.
        const bool orphanRuns = ::kill(sleeper, 0) == 0;
        if (orphanRuns) ::kill(sleeper, SIGKILL);

        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
        // NormalExit means the CLI handled the signal and exited by itself. The codes are 130 for
        // SIGINT (2) and 143 for SIGTERM (15).
        EXPECT_EQ(cli.exitCode(), 128 + c.signal);
        EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError()).contains("cancelled"));
        EXPECT_FALSE(orphanRuns) << "the tool runs on without the command";
        EXPECT_TRUE(QDir(tools.Path("")).entryList({"*.iso"}, QDir::Files).isEmpty())
            << "the temporary image stays";
        const QList<QStringList> recorderCalls = tools.Calls("xorrecord");
        ASSERT_FALSE(recorderCalls.isEmpty());
        EXPECT_TRUE(recorderCalls.last().contains(c.lastRecorderStep))
            << "no step after the cancelled one: a disc is never blanked for a cancelled image";
    }
}

// Two drive listings in a row must leave the log of one listing, and a later burn must replace
// that log with its own.
TEST(CliBurn, EveryDriveListingAndBurnStartsANewDebugLog) {
    FakeTools tools;
    tools.SetRecorder({{"--devices", "devices-two-drives.txt"},
                       {"dev=/dev/sr0 -checkdrive", "checkdrive-dvd-writer.txt"},
                       {"dev=/dev/sr1 -atip", "atip-no-disc.txt"}});
    const QString log = tools.Path("state/quendra-dvd-slideshow/dvddebug.txt");
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(RunCli({"drives"}, tools.Path(""), tools.Path("state")).exitCode, 0);
    // A count of one " --devices" line shows that the second listing started a new log instead of
    // appending to the first.
    EXPECT_EQ(QString::fromUtf8(ReadAll(log)).count(" --devices\n"), 1) << "the log of one listing";

    WriteImage(tools.Path("dvd.iso"), "an image");
    // The exit code is not checked here. /dev/sr1 holds no disc, so the burn fails, yet its -atip
    // query must be in the new log.
    RunCli({"burn", tools.Path("dvd.iso"), "--device", "/dev/sr1"}, tools.Path(""), tools.Path("state"));
    const QString burnLog = QString::fromUtf8(ReadAll(log));
    EXPECT_FALSE(burnLog.contains("--devices")) << qPrintable(burnLog);
    EXPECT_TRUE(burnLog.contains("dev=/dev/sr1 -atip")) << qPrintable(burnLog);
}
