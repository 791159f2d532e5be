// The music dialog without widgets: measuring, editing the rows and
// auditioning, with real tone files played through the silent driver.
#include "workflow/MusicList.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Builds real WAV tones of a chosen length and reads the model's display text cell by cell.
class MusicListTest : public ::testing::Test {
protected:
    QString Tone(const QString& name, double seconds) {
        const QString path = env.File(name);
        EXPECT_TRUE(WriteToneWav(path, seconds, 2000));
        return path;
    }
    QString Cell(int row, int column) {
        return music.data(music.index(row, column), Qt::DisplayRole).toString();
    }
    QStringList Column(int column) {
        QStringList cells;
        for (int row = 0; row < music.rowCount(); ++row)
            cells.append(Cell(row, column));
        return cells;
    }

    TempEnvironment env;
    ScriptedPrompter prompter;
    // Messages the list shows go to the scripted prompter, where the tests read them.
    MusicList music{prompter};
};

} // namespace

TEST_F(MusicListTest, LengthsRoundHalvesToEvenAndWhatIsNotAudioShowsError) {
    QFile notAudio(env.File("notes.mp3"));
    ASSERT_TRUE(notAudio.open(QIODevice::WriteOnly));
    notAudio.write("this is no music");
    notAudio.close();
    // 185.5 s rounds up to the even 186 (00:03:06) and 184.5 s rounds down to the even 184
    // (00:03:04).
    const QString a = Tone("a.wav", 185.5), b = Tone("b.wav", 184.5);
    music.Open({a, b, env.File("notes.mp3")});
    EXPECT_EQ(Column(MusicList::LengthColumn), QStringList({"00:03:06", "00:03:04", "Error"}));
    // The state column stays empty while nothing plays.
    EXPECT_EQ(Column(MusicList::StateColumn), QStringList({"", "", ""}));
    // After opening, the last row is selected.
    EXPECT_EQ(music.Selected(), 2);
    EXPECT_EQ(music.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "File");
    // The row whose length shows Error is still handed back on close.
    EXPECT_EQ(music.Close(), QStringList({a, b, env.File("notes.mp3")}));
}

TEST_F(MusicListTest, AddTwiceMoveAndDeleteEditTheRows) {
    const QString a = Tone("a.wav", 2), b = Tone("b.wav", 3);
    music.Open({a});
    // Adding the same file twice gives two rows.
    music.Add({b, b});
    // The next file dialog starts in the folder of the added files.
    EXPECT_EQ(music.StartFolder(), env.File(""));
    EXPECT_EQ(music.Paths(), QStringList({a, b, b}));
    EXPECT_EQ(music.Selected(), 2);
    music.Select(0);
    // Row 0 cannot move up, so the selection stays at row 0.
    music.Move(-1);
    EXPECT_EQ(music.Selected(), 0);
    // Moving down swaps rows 0 and 1, and the selection follows the moved row.
    music.Move(+1);
    EXPECT_EQ(music.Paths(), QStringList({b, a, b}));
    EXPECT_EQ(music.Selected(), 1);
    EXPECT_EQ(Column(MusicList::LengthColumn), QStringList({"00:00:03", "00:00:02", "00:00:03"}));
    // Deletes the selected row 1, which holds `a`.
    music.Delete();
    EXPECT_EQ(music.Close(), QStringList({b, b}));
}

TEST_F(MusicListTest, AuditionFollowsThePositionAndDeletingThePlayingRowStopsIt) {
    const QString a = Tone("a.wav", 30);
    music.Open({a});
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.SliderEnabled());
    // The slider's range is the tone's length in whole seconds.
    EXPECT_EQ(music.SliderMaximum(), 30);
    EXPECT_EQ(Cell(0, MusicList::StateColumn), "00:00:00");
    // Jumps to 12 s, then polls every 100 ms for up to 10 s; each Tick copies the playback
    // position to the slider.
    music.Seek(12);
    QDeadlineTimer deadline(10000);
    while (music.SliderValue() < 13 && !deadline.hasExpired()) {
        QThread::msleep(100);
        music.Tick();
    }
    EXPECT_GE(music.SliderValue(), 13);
    // The playing row's state cell shows the same position as the slider.
    EXPECT_EQ(Cell(0, MusicList::StateColumn), QString("00:00:%1").arg(music.SliderValue()));
    // The selected row is the one playing, so deleting it stops the audition.
    music.Delete();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.Auditioning());
    EXPECT_EQ(music.rowCount(), 0);
}

TEST_F(MusicListTest, AFileDeletedAfterAddingPlaysNothingQuietly) {
    const QString a = Tone("a.wav", 20), gone = Tone("gone.wav", 5);
    music.Open({a, gone});
    music.Select(0);
    music.Play();
    ASSERT_TRUE(music.IsPlaying());
    // Removed after its length was measured.
    QFile::remove(gone);
    music.Select(1);
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.SliderEnabled());
    // The state cell moves to row 1 and shows the start, while the missing file plays nothing and
    // raises no message.
    EXPECT_EQ(Column(MusicList::StateColumn), QStringList({"", "00:00:00"}));
    EXPECT_TRUE(prompter.Messages().isEmpty());
    // The length measured when the file was added stays in the row.
    EXPECT_EQ(Cell(1, MusicList::LengthColumn), "00:00:05");
}

TEST_F(MusicListTest, AFileThatCannotStartSaysSo) {
    QFile broken(env.File("broken.ogg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Only the Ogg signature with no audio after it, so the file cannot start playing.
    broken.write("OggS but nothing else");
    broken.close();
    music.Open({env.File("broken.ogg")});
    music.Play();
    EXPECT_EQ(prompter.Messages(), QStringList({"Can't play the file."}));
    EXPECT_FALSE(music.Auditioning());
    // A file that cannot be played stays in the list.
    EXPECT_EQ(music.Paths(), QStringList({env.File("broken.ogg")}));
}
