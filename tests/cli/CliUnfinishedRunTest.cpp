// What "dvd" and "mpeg" leave when their run does not finish: Ctrl+C and
// SIGTERM sent to the running quendra-cli as a user or a batch system sends
// them, and a failing tool.
#include "core/ProjectFile.h"
#include "core/TProject.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace {

void WriteScript(const QString& path, const QString& body) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString Quoted(const QString& text) {
    return "'" + QString(text).replace("'", "'\\''") + "'";
}

// A one-photo project with two seconds of menu music, and a tool folder whose
// spumux passes the menu video through and whose dvdauthor and image maker
// run the given shell lines.
class CliUnfinishedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(env.Path()).mkpath("tools");
        QDir(env.Path()).mkpath("work");
        qputenv("QUENDRA_TOOL_FOLDER", env.File("tools").toUtf8());
        WriteScript(env.File("tools/spumux"), "exec cat");
        QImage photo(320, 240, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        ASSERT_TRUE(photo.save(env.File("photo.png")));
        ASSERT_TRUE(WriteToneWav(env.File("menu.wav"), 2.0));
        TProject project;
        project.Albums[0].AddPhoto(env.File("photo.png"), 1);
        project.MenuAudios = {env.File("menu.wav")};
        project.MenuImage = env.File("photo.png");
        QString error;
        ASSERT_TRUE(ProjectFile::Save(project, env.File("project.ids"), nullptr, &error))
            << qPrintable(error);
    }
    void TearDown() override { qunsetenv("QUENDRA_TOOL_FOLDER"); }

    // Shell lines of a tool that first does `work`, then notes its process id and sleeps.
    QString SleepingAfter(const QString& work) const {
        return work + "\necho $$ > " + Quoted(env.File("sleeper.pid")) + "\nexec sleep 30";
    }
    bool SleeperStarted() const { return QFile::exists(env.File("sleeper.pid")); }
    qint64 SleeperPid() const {
        QFile file(env.File("sleeper.pid"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }

    // Starts quendra-cli, sends `signal` once `ready` holds and waits for the end.
    void RunAndInterrupt(const QStringList& arguments, int signal, const std::function<bool()>& ready) {
        process.start(QUENDRA_CLI, arguments + QStringList{"--work", env.File("work")});
        ASSERT_TRUE(process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!ready() && process.state() == QProcess::Running && waited.elapsed() < 120000) {
            process.waitForReadyRead(50);
            errors += QString::fromUtf8(process.readAllStandardError());
        }
        ASSERT_TRUE(ready()) << "never got there: " << qPrintable(errors);
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(20000)) << "the signal did not end the command";
        errors += QString::fromUtf8(process.readAllStandardError());
    }

    void ExpectCancelledAndCleanedUp(int signal, const QString& output) {
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 128 + signal);
        EXPECT_TRUE(errors.contains("cancelled")) << qPrintable(errors);
        EXPECT_FALSE(QFileInfo::exists(output)) << "half-made output left behind";
        EXPECT_FALSE(QFileInfo::exists(output + ".iso")) << "half-made image left behind";
        const QStringList workFiles = QDir(env.File("work")).entryList(QDir::Files);
        EXPECT_TRUE(workFiles.isEmpty()) << qPrintable(workFiles.join(", "));
        if (!SleeperStarted()) return;
        const pid_t sleeper = static_cast<pid_t>(SleeperPid());
        const bool toolRunsOn = ::kill(sleeper, 0) == 0;
        if (toolRunsOn) ::kill(sleeper, SIGKILL);
        EXPECT_FALSE(toolRunsOn) << "the tool runs on without the command";
    }

    TempEnvironment env;
    QProcess process;
    QString errors;
};

} // namespace

TEST_F(CliUnfinishedRunTest, DvdEndsTheRunningToolAndRemovesWhatItMade) {
    struct Case {
        const char* stage;
        int signal;
        QString authoring;  // dvdauthor's shell lines
        QString imageMaker; // genisoimage's
    };
    const QString dvd = env.File("DVD");
    // The stand-ins write where they are told: the folder named in the
    // description, the image after "-o".
    const QString madeFolder = "dest=$(sed -n 's/.*dest=\"\\([^\"]*\\)\".*/\\1/p' \"$2\")\n"
                               "mkdir -p \"$dest/VIDEO_TS\"; echo vob > \"$dest/VIDEO_TS/VTS_01_1.VOB\"; "
                               "echo ifo > \"$dest/VIDEO_TS/VIDEO_TS.IFO\"";
    const Case cases[] = {
        {"authoring", SIGINT, SleepingAfter(madeFolder), "exit 0"},
        {"image", SIGTERM, madeFolder, SleepingAfter("echo partial > \"$2\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        QFile::remove(env.File("sleeper.pid"));
        errors.clear();
        WriteScript(env.File("tools/dvdauthor"), c.authoring);
        WriteScript(env.File("tools/genisoimage"), c.imageMaker);
        RunAndInterrupt(
            {"dvd", env.File("project.ids"), dvd, "--iso", "--photo-duration", "1", "--trans-duration", "1"},
            c.signal, [this] { return SleeperStarted(); });
        ExpectCancelledAndCleanedUp(c.signal, dvd);
        EXPECT_EQ(QDir(env.Path()).entryList({"*quendra*"}, QDir::AllEntries | QDir::Hidden), QStringList());
    }
}

TEST_F(CliUnfinishedRunTest, MpegStopsTheEncodingAndRemovesTheHalfMadeAlbum) {
    const QString output = env.File("videos");
    RunAndInterrupt({"mpeg", env.File("project.ids"), output, "--photo-duration", "600"}, SIGINT,
                    [this] { return errors.contains("Album 1:"); });
    ExpectCancelledAndCleanedUp(SIGINT, output);
}

// A failed run takes back what it made too, but nothing the user had: an
// empty DVD folder given stays (empty), an image beside it stays untouched.
TEST_F(CliUnfinishedRunTest, FailedDvdLeavesTheUsersFolderEmptyAndTheirImageAlone) {
    const QString dvd = env.File("DVD");
    QDir(env.Path()).mkdir("DVD");
    QFile image(dvd + ".iso");
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.write("mine");
    image.close();
    WriteScript(env.File("tools/dvdauthor"),
                "dest=$(sed -n 's/.*dest=\"\\([^\"]*\\)\".*/\\1/p' \"$2\")\n"
                "mkdir -p \"$dest/VIDEO_TS\"\necho 'ERR:  disk on fire' >&2\nexit 1");
    process.start(QUENDRA_CLI, {"dvd", env.File("project.ids"), dvd, "--work", env.File("work")});
    ASSERT_TRUE(process.waitForFinished(120000));
    errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(errors.contains("disk on fire")) << qPrintable(errors);
    EXPECT_TRUE(QDir(dvd).exists());
    EXPECT_TRUE(QDir(dvd).isEmpty()) << "half-made DVD folder left behind";
    EXPECT_EQ(image.open(QIODevice::ReadOnly) ? image.readAll() : QByteArray(), "mine");
    EXPECT_TRUE(QDir(env.File("work")).entryList(QDir::Files).isEmpty());
}
