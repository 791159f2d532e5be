// quendra-cli dvd: what it refuses before any production starts.
#include "support/CliRunner.h"
#include "support/TempEnvironment.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// An --iso run whose image file already exists must fail before it starts and leave that file
// unchanged.
TEST(DvdCommand, IsoRunRefusesAnExistingImageAndKeepsIt) {
    TempEnvironment env;
    QDir(env.Path()).mkpath("photos");
    ASSERT_TRUE(QFile::copy(QString(QUENDRA_DATA) + "/MenuBack/01.jpg", env.File("photos/one.jpg")));
    const QString project = env.File("show.ids");
    const CliRun made = RunCli({"new", project, env.File("photos")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

    // The output name holds a space; the image beside it is 1 << 20 = 1,048,576 bytes of 'i', so
    // the final comparison shows it was kept byte for byte.
    const QString output = env.File("my dvd");
    const QByteArray image(1 << 20, 'i');
    QFile older(output + ".iso");
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write(image);
    older.close();

    const CliRun run = RunCli({"dvd", project, output, "--iso"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(output + ".iso already exists; it is not overwritten"))
        << run.err.toStdString();
    // The DVD folder itself is never created, so the check on the image happens before any
    // production.
    EXPECT_FALSE(QFileInfo::exists(output)) << "nothing was started";
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_TRUE(older.readAll() == image);
}

// new must refuse an existing project with exit 1 and leave its bytes alone; with --force it
// replaces the file.
TEST(NewCommand, RefusesAnExistingProjectUnlessForced) {
    TempEnvironment env;
    QDir(env.Path()).mkpath("photos");
    ASSERT_TRUE(QFile::copy(QString(QUENDRA_DATA) + "/MenuBack/01.jpg", env.File("photos/one.jpg")));
    const QString project = env.File("show.ids");
    QFile older(project);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    // This text names no photo, so finding one.jpg after the forced run proves the file was
    // rewritten.
    older.write("[Album1]\nthe user's project\n");
    older.close();

    const CliRun refused = RunCli({"new", project, env.File("photos")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(
        refused.err.contains(project + " already exists; it is not overwritten (--force replaces it)"))
        << refused.err.toStdString();
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "[Album1]\nthe user's project\n");
    older.close();

    const CliRun forced = RunCli({"new", project, env.File("photos"), "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_TRUE(older.readAll().contains("one.jpg"));
}

// Durations below one second made a DVD without photos and exited 0.
TEST(DvdCommand, RefusesDurationsOutOfRangeFromOptionsOrSettings) {
    TempEnvironment env;
    QDir(env.Path()).mkpath("photos");
    ASSERT_TRUE(QFile::copy(QString(QUENDRA_DATA) + "/MenuBack/01.jpg", env.File("photos/one.jpg")));
    const QString project = env.File("show.ids");
    ASSERT_EQ(RunCli({"new", project, env.File("photos")}).exitCode, 0);
    struct Case {
        QStringList options;
        QString settings; // config.ini's [Settings] lines
        QString message;
    };
    // Two cases give a bad value through an option and one through config.ini; each message names
    // the duration and the value that was refused.
    const Case cases[] = {
        {{"--photo-duration", "0"}, "", "Photo Duration is 0 s"},
        {{"--trans-duration", "-2"}, "", "Trans Duration is -2 s"},
        {{}, "PhotoDuration=-5\nTransDuration=1\n", "Photo Duration is -5 s"},
    };
    for (const Case& c : cases) {
        QDir().mkpath(env.File("config/quendra-dvd-slideshow"));
        QFile settings(env.File("config/quendra-dvd-slideshow/config.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A case without settings lines gets valid values (3 and 1 s), so only its option is out
        // of range.
        const QString lines = c.settings.isEmpty() ? "PhotoDuration=3\nTransDuration=1\n" : c.settings;
        settings.write(("[Settings]\n" + lines).toUtf8());
        settings.close();
        const CliRun run = RunCli(QStringList{"dvd", project, env.File("dvd")} + c.options);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        // The accepted range is whole seconds from 1 to 3600.
        EXPECT_TRUE(run.err.contains(c.message + "; it must be a whole number of seconds from 1 to 3600"))
            << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(env.File("dvd")));
    }
}
