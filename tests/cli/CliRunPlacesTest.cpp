// Where "dvd" writes and what it leaves: its work files in a folder of its own
// inside the work folder, the DVD folder and image built under temporary
// names beside OUTDIR, a lock on OUTDIR, the signals that end a terminal's
// commands, and what a killed run leaves for the next run to remove.
#include "burn/FakeTools.h"
#include "core/ProjectFile.h"
#include "core/TProject.h"
#include "support/FolderSnapshot.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

void WriteScript(const QString& path, const QString& body) {
    QFile::remove(path);
    WriteExecutable(path, "#!/bin/sh\n" + body + "\n");
}

bool ProcessAlive(qint64 pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

// Waits up to `ms` for `condition`.
template <typename Condition> bool WaitFor(Condition condition, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < ms)
        QThread::msleep(20);
    return condition();
}

// A one-photo project with two seconds of menu music; a tool folder of the
// real tools, any of which a test replaces by a script.
class CliRunPlacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(env.Path()).mkpath("tools");
        QDir(env.Path()).mkpath("work");
        QDir(env.Path()).mkpath("out");
        qputenv("QUENDRA_TOOL_FOLDER", env.File("tools").toUtf8());
        for (const char* tool : {"spumux", "dvdauthor", "genisoimage"})
            RestoreTool(tool);
        QImage photo(160, 120, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        ASSERT_TRUE(photo.save(env.File("photo.png")));
        ASSERT_TRUE(WriteToneWav(env.File("menu.wav"), 2.0));
        TProject project;
        project.Albums[0].AddPhoto(env.File("photo.png"), 1);
        project.Albums[0].Musics.clear();
        project.MenuAudios = {env.File("menu.wav")};
        project.MenuImage = env.File("photo.png");
        QString error;
        ASSERT_TRUE(ProjectFile::Save(project, env.File("project.ids"), nullptr, &error))
            << qPrintable(error);
    }
    void TearDown() override {
        for (QProcess* process : {&first, &second})
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        if (ProcessAlive(ToolPid())) ::kill(static_cast<pid_t>(ToolPid()), SIGKILL);
        qunsetenv("QUENDRA_TOOL_FOLDER");
    }

    void RestoreTool(const QString& name) {
        QFile::remove(env.File("tools/" + name));
        ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable(name), env.File("tools/" + name)));
    }
    // The tool notes its process id, then waits to be ended.
    void MakeToolHang(const QString& name) {
        QFile::remove(env.File("tool.pid"));
        WriteScript(env.File("tools/" + name),
                    "echo $$ > " + ShellQuoted(env.File("tool.pid")) + "\nexec sleep 300");
    }
    qint64 ToolPid() const { return ReadAll(env.File("tool.pid")).trimmed().toLongLong(); }

    QStringList DvdArguments(const QString& outdir) const {
        return {"dvd", env.File("project.ids"), outdir, "--iso",  "--photo-duration",
                "1",   "--trans-duration",      "1",    "--work", env.File("work")};
    }
    void Start(QProcess& process, const QString& outdir) {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QUENDRA_CLI, DvdArguments(outdir));
        ASSERT_TRUE(process.waitForStarted());
    }
    // Waits for the end; its standard error.
    QString Finish(QProcess& process) {
        EXPECT_TRUE(process.waitForFinished(300000));
        return QString::fromUtf8(process.readAllStandardError());
    }
    static void ExpectDisc(const QString& outdir) {
        EXPECT_TRUE(QFileInfo(outdir + "/VIDEO_TS/VIDEO_TS.IFO").isFile()) << qPrintable(outdir);
        EXPECT_GT(QFileInfo(outdir + ".iso").size(), 0) << qPrintable(outdir);
    }
    // Names in `folder` that a run made for itself and should have removed.
    static QStringList RunLeftovers(const QString& folder) {
        QStringList found;
        for (const QString& name :
             QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (name.contains("quendra")) found.append(name);
        return found;
    }

    TempEnvironment env;
    QProcess first;
    QProcess second;
};

} // namespace

// The user's own files in the work folder, named as a run's work files once
// were ("Make Mpeg File" writes album0.mpg there), survive two DVD runs that
// share the folder at the same time; both runs succeed.
TEST_F(CliRunPlacesTest, TwoRunsSharingTheWorkFolderBothSucceedAndTouchNothingOfTheUsers) {
    for (const char* name :
         {"album0.mpg", "menu.mpg", "menu.png", "menu.xml", "dvd.xml", "dvdmenutemp.mpg"}) {
        QFile file(env.File("work/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("the user's ") + name);
    }
    const std::map<QString, QByteArray> before = Snapshot(env.File("work"));

    Start(first, env.File("out/one"));
    Start(second, env.File("out/two"));
    const QString firstErrors = Finish(first);
    const QString secondErrors = Finish(second);

    EXPECT_EQ(first.exitCode(), 0) << qPrintable(firstErrors);
    EXPECT_EQ(second.exitCode(), 0) << qPrintable(secondErrors);
    ExpectDisc(env.File("out/one"));
    ExpectDisc(env.File("out/two"));
    const std::map<QString, QByteArray> after = Snapshot(env.File("work"));
    EXPECT_EQ(Names(after), Names(before));
    EXPECT_TRUE(after == before) << "the user's files are kept byte for byte";
    EXPECT_TRUE(RunLeftovers(env.File("out")).isEmpty())
        << qPrintable(RunLeftovers(env.File("out")).join(", "));
}

TEST_F(CliRunPlacesTest, ASecondRunIntoTheSameFolderIsRefusedWhileTheFirstWorks) {
    MakeToolHang("dvdauthor");
    Start(first, env.File("out/disc"));
    ASSERT_TRUE(WaitFor([this] { return ToolPid() > 0; }, 120000));

    Start(second, env.File("out/disc"));
    const QString refusal = Finish(second);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(refusal.contains("Another run is using")) << qPrintable(refusal);

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    Finish(first);
    EXPECT_EQ(first.exitCode(), 128 + SIGTERM);
    EXPECT_FALSE(QFileInfo::exists(env.File("out/disc")));
    EXPECT_TRUE(RunLeftovers(env.File("out")).isEmpty())
        << qPrintable(RunLeftovers(env.File("out")).join(", "));
}

// A run that fails takes back only what it made: the folder the user gave
// (a link to a folder included) keeps what was put there during the run.
TEST_F(CliRunPlacesTest, AFailedRunLeavesTheOutputFolderAndWhatWasPutThereAlone) {
    struct Case {
        const char* name;
        bool link;
    };
    for (const Case c : {Case{"empty folder", false}, Case{"link to an empty folder", true}}) {
        SCOPED_TRACE(c.name);
        const QString target = env.File(QString("out/target %1").arg(c.link));
        const QString outdir = c.link ? env.File("out/link") : target;
        ASSERT_TRUE(QDir().mkpath(target));
        if (c.link) {
            ASSERT_TRUE(QFile::link(target, outdir));
        }
        // The user saves a note into the folder while the DVD is being authored.
        WriteScript(env.File("tools/dvdauthor"), "echo note > " + ShellQuoted(target + "/note.txt") +
                                                     "\necho 'ERR: the stand-in gives up' >&2\nexit 1");

        Start(first, outdir);
        const QString errors = Finish(first);

        EXPECT_EQ(first.exitCode(), 1);
        EXPECT_TRUE(errors.contains("the stand-in gives up")) << qPrintable(errors);
        // The finished stages reach 100; the failed one says so and never does.
        EXPECT_TRUE(errors.contains("Album 1: 100%")) << qPrintable(errors);
        EXPECT_TRUE(errors.contains("DVD folder: Failed")) << qPrintable(errors);
        EXPECT_FALSE(errors.contains("DVD folder: 100%")) << qPrintable(errors);
        EXPECT_EQ(QFileInfo(outdir).isSymLink(), c.link);
        EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"note.txt"});
        EXPECT_FALSE(QFileInfo::exists(outdir + ".iso"));
        EXPECT_TRUE(RunLeftovers(env.File("out")).isEmpty())
            << qPrintable(RunLeftovers(env.File("out")).join(", "));
        EXPECT_TRUE(QDir(env.File("work")).isEmpty());
        QFile::remove(outdir);
        QDir(target).removeRecursively();
    }
}

// The terminal closed or Ctrl+\ end the run like SIGTERM: the tool is ended
// and nothing is left.
TEST_F(CliRunPlacesTest, HangupAndQuitCancelTheRunAndEndTheTool) {
    for (int signal : {SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        MakeToolHang("genisoimage");
        Start(first, env.File("out/disc"));
        ASSERT_TRUE(WaitFor([this] { return ToolPid() > 0; }, 120000));
        ::kill(static_cast<pid_t>(first.processId()), signal);
        const QString errors = Finish(first);
        EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.exitCode(), 128 + signal);
        EXPECT_TRUE(errors.contains("cancelled")) << qPrintable(errors);
        EXPECT_TRUE(WaitFor([this] { return !ProcessAlive(ToolPid()); }, 5000)) << "the tool runs on";
        EXPECT_FALSE(QFileInfo::exists(env.File("out/disc")));
        EXPECT_TRUE(RunLeftovers(env.File("out")).isEmpty());
        EXPECT_TRUE(QDir(env.File("work")).isEmpty());
    }
}

// kill -9 leaves no time for anything: the tool still ends with the command,
// and the next run removes what was left, says so in one line and succeeds.
TEST_F(CliRunPlacesTest, AfterAKilledRunTheToolIsGoneAndTheNextRunRemovesTheLeftovers) {
    MakeToolHang("genisoimage");
    Start(first, env.File("out/disc"));
    ASSERT_TRUE(WaitFor([this] { return ToolPid() > 0; }, 120000));
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    Finish(first);
    EXPECT_TRUE(WaitFor([this] { return !ProcessAlive(ToolPid()); }, 5000))
        << "the tool outlives the command";
    EXPECT_FALSE(RunLeftovers(env.File("out")).isEmpty()) << "the killed run left its temporary folder";
    EXPECT_FALSE(QDir(env.File("work")).isEmpty()) << "the killed run left its own folder";

    RestoreTool("genisoimage");
    Start(second, env.File("out/disc"));
    const QString errors = Finish(second);
    EXPECT_EQ(second.exitCode(), 0) << qPrintable(errors);
    EXPECT_EQ(errors.count("Removed what an interrupted run left behind"), 1) << qPrintable(errors);
    ExpectDisc(env.File("out/disc"));
    EXPECT_TRUE(RunLeftovers(env.File("out")).isEmpty())
        << qPrintable(RunLeftovers(env.File("out")).join(", "));
    EXPECT_TRUE(QDir(env.File("work")).isEmpty());
}

// The image's volume label is the disc name, by ISO 9660's rules; without one
// it comes from the project's name.
TEST_F(CliRunPlacesTest, TheImageIsLabelledWithTheDiscName) {
    struct Case {
        QStringList options;
        QString label;
    };
    const Case cases[] = {{{"--disc-name", "Été à Paris 2024"}, "ETE_A_PARIS_2024"}, {{}, "PROJECT"}};
    int run = 0;
    for (const Case& c : cases) {
        const QString outdir = env.File(QString("out/disc %1").arg(++run));
        first.start(QUENDRA_CLI, DvdArguments(outdir) + c.options);
        ASSERT_TRUE(first.waitForStarted());
        const QString errors = Finish(first);
        ASSERT_EQ(first.exitCode(), 0) << qPrintable(errors);
        QProcess isoinfo;
        isoinfo.start("isoinfo", {"-d", "-i", outdir + ".iso"});
        ASSERT_TRUE(isoinfo.waitForFinished(30000));
        const QString info = QString::fromUtf8(isoinfo.readAllStandardOutput());
        EXPECT_TRUE(info.contains("Volume id: " + c.label + "\n")) << qPrintable(info);
    }
}
