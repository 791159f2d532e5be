#include "media/TBassPlay.h"
#include "MediaFixtures.h"
#include "support/ToneFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class MediaTBassPlayTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Tone(const QString& name, double seconds) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteToneWav(path, seconds));
        return path;
    }
};

// Length and position come in seconds and in whole seconds, halves going to
// the even neighbour as the music dialog shows them.
TEST_F(MediaTBassPlayTest, ReportsLengthInSeconds) {
    const struct {
        double seconds;
        int whole;
    } cases[] = {{2.5, 2}, {3.5, 4}, {1.4, 1}, {0.6, 1}};
    TBassPlay player;
    for (const auto& length : cases) {
        ASSERT_TRUE(player.Play(Tone(QString("tone%1.wav").arg(length.seconds), length.seconds)));
        EXPECT_NEAR(player.LengthSeconds(), length.seconds, 0.001) << length.seconds;
        EXPECT_EQ(player.LengthWholeSeconds(), length.whole) << length.seconds;
        player.Stop();
    }
}

// Play, pause, resume, seek and stop on one file; a second Play replaces the
// current file.
TEST_F(MediaTBassPlayTest, PlaysPausesSeeksAndStops) {
    TBassPlay player;
    EXPECT_TRUE(player.OutputReady());
    EXPECT_TRUE(player.StatusMessage().isEmpty());
    ASSERT_TRUE(player.Play(Tone("long.wav", 6)));
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(WaitFor([&] { return player.PositionSeconds() > 0; }, 2000));

    ASSERT_TRUE(player.Pause());
    EXPECT_FALSE(player.IsPlaying());
    const double paused = player.PositionSeconds();
    QThread::msleep(150);
    EXPECT_EQ(player.PositionSeconds(), paused);

    ASSERT_TRUE(player.Seek(4.0));
    EXPECT_DOUBLE_EQ(player.PositionSeconds(), 4.0);
    EXPECT_EQ(player.PositionWholeSeconds(), 4);
    ASSERT_TRUE(player.Resume());
    EXPECT_TRUE(WaitFor([&] { return player.PositionSeconds() > 4.0; }, 2000));

    ASSERT_TRUE(player.Play(Tone("short.wav", 0.4)));
    EXPECT_NEAR(player.LengthSeconds(), 0.4, 0.001);
    EXPECT_TRUE(WaitFor([&] { return !player.IsPlaying(); }, 3000)) << "the file ends by itself";
    EXPECT_TRUE(player.HasFile());

    player.Stop();
    EXPECT_FALSE(player.HasFile());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.LengthSeconds(), -1);
    EXPECT_EQ(player.PositionSeconds(), -1);
    EXPECT_FALSE(player.Pause());
    EXPECT_FALSE(player.Seek(1));
}

// A file that cannot be played leaves the player without a file, also when
// another file was playing before.
TEST_F(MediaTBassPlayTest, UnplayableFileClosesThePreviousOne) {
    const QString notAudio = dir.filePath("notes.mp3");
    QFile file(notAudio);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a music file");
    file.close();
    for (const QString& path : {dir.filePath("missing.mp3"), notAudio}) {
        TBassPlay player;
        ASSERT_TRUE(player.Play(Tone("before.wav", 3)));
        EXPECT_FALSE(player.Play(path)) << path.toStdString();
        EXPECT_FALSE(player.HasFile()) << path.toStdString();
        EXPECT_FALSE(player.IsPlaying()) << path.toStdString();
    }
}

// Without sound output the player tells the window what to show, and every
// playback call fails quietly.
TEST_F(MediaTBassPlayTest, GoesOnWithoutOutput) {
    TBassPlay player([] { return false; });
    EXPECT_FALSE(player.OutputReady());
    EXPECT_EQ(player.StatusMessage(), "Error initializing audio!");
    EXPECT_FALSE(player.Play(Tone("tone.wav", 1)));
    EXPECT_FALSE(player.HasFile());
    EXPECT_FALSE(player.Resume());
    player.Stop();
}

// The preview's player and the music dialog's audition sound together.
TEST_F(MediaTBassPlayTest, TwoPlayersPlayTogether) {
    TBassPlay preview, audition;
    ASSERT_TRUE(preview.Play(Tone("menu.wav", 3)));
    ASSERT_TRUE(audition.Play(Tone("row.wav", 3)));
    EXPECT_TRUE(
        WaitFor([&] { return preview.PositionSeconds() > 0 && audition.PositionSeconds() > 0; }, 2000));
    audition.Stop();
    EXPECT_TRUE(preview.IsPlaying());
}

} // namespace
