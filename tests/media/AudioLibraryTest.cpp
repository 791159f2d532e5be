/*
 * Tests AudioLibrary's length measuring, its stream handles and playback, using files the fixtures
 * make in a per-test temporary folder and comparing against a full decode with AudioDecoder. A
 * stream handle of 0 means no stream. After Release, the same handle answers -1 or false.
 */
#include "media/AudioLibrary.h"
#include "MediaFixtures.h"
#include "media/AudioDecoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace {

class MediaAudioLibraryTest : public ::testing::Test {
protected:
    // The temporary folder is removed when the fixture is destroyed, so every test starts with no
    // files.
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
};

// Every sample the decoder gives, counted by decoding the whole file.
qint64 DecodedSamples(const QString& path, const QByteArray& container = {}) {
    // Returns -1 when the file does not open, so a failed open never compares equal to a real
    // count.
    AudioDecoder decoder;
    AudioDecoder::Format format;
    format.container = container;
    if (!decoder.Open(path, format, nullptr)) return -1;
    // There is room for 4096 samples of four bytes each, the 16-bit stereo size that the byte
    // check below multiplies by.
    std::vector<uint8_t> buffer(4096 * 4);
    uint8_t* planes[1] = {buffer.data()};
    qint64 total = 0;
    // The loop ends when Read returns 0.
    while (const int count = decoder.Read(planes, 4096))
        total += count;
    return total;
}

struct LengthCase {
    const char* name;
    double seconds;
    QStringList encoder;
    int expected;
};

// The four formats the music dialog offers measure to the nearest second,
// and the quick count (packet durations) equals a full decode.
TEST_F(MediaAudioLibraryTest, MeasuresEveryFormat) {
    // The expected values are the requested lengths rounded to the nearest second: 3.4→3, 4.3→4,
    // 2.6→3 and 1.7→2.
    const LengthCase cases[] = {
        {"tone.mp3", 3.4, {"-c:a", "libmp3lame", "-b:a", "96k"}, 3},
        {"tone.WMA", 4.3, {"-c:a", "wmav2", "-b:a", "64k"}, 4},
        {"tone.wav", 2.6, {}, 3},
        {"tone.ogg", 1.7, {"-c:a", "libvorbis"}, 2},
    };
    for (const LengthCase& length : cases) {
        const QString path = Path(length.name);
        ASSERT_TRUE(MakeTone(path, length.seconds, 440, length.encoder)) << length.name;
        EXPECT_EQ(AudioLibrary::LengthSeconds(path), length.expected) << length.name;
        // Only the .WMA case names its container (asf) explicitly; the other files are given an
        // empty container.
        const QByteArray container = QString(length.name).endsWith(".WMA") ? "asf" : "";
        EXPECT_EQ(AudioDecoder::CountSamples(path, container), DecodedSamples(path, container))
            << length.name;

        const AudioStream stream = AudioLibrary::OpenStream(path);
        ASSERT_NE(stream, 0u) << length.name;
        const qint64 bytes = AudioLibrary::LengthBytes(stream);
        // Bytes are samples × 2 channels × 2 bytes; at 44100 Hz a 2.6 s tone is about 114660
        // samples, or 458640 bytes.
        EXPECT_EQ(bytes, DecodedSamples(path, container) * 2 * 2) << length.name;
        // A 60 ms tolerance against the length the tone was requested with.
        EXPECT_NEAR(AudioLibrary::BytesToSeconds(stream, bytes), length.seconds, 0.06) << length.name;
        EXPECT_EQ(AudioLibrary::SecondsToBytes(stream, 1.0), 44100 * 2 * 2) << length.name;
        EXPECT_TRUE(AudioLibrary::Release(stream));
    }
}

// Lengths of exactly x.5 seconds go to the even neighbour.
TEST_F(MediaAudioLibraryTest, RoundsHalvesToEven) {
    const struct {
        int halfSeconds;
        int expected;
    } cases[] = {{371, 186}, {369, 184}, {1, 0}, {3, 2}, {4, 2}};
    for (const auto& length : cases) {
        const QString path = Path(QString("half%1.wav").arg(length.halfSeconds));
        ASSERT_TRUE(WriteWav(path, 8, length.halfSeconds * 4));
        EXPECT_EQ(AudioLibrary::LengthSeconds(path), length.expected) << length.halfSeconds / 2.0 << " s";
    }
}

// Files without audio open no stream, and measure as -1.
TEST_F(MediaAudioLibraryTest, RefusesFilesWithoutAudio) {
    ASSERT_TRUE(MakeTone(Path("tone.mp3"), 1.0));
    QFile tone(Path("tone.mp3"));
    ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
    // The first 100 bytes of a real MP3 make a truncated file.
    ASSERT_TRUE(WriteBytes(Path("cut.mp3"), tone.read(100)));
    ASSERT_TRUE(WriteBytes(Path("empty.mp3"), {}));
    ASSERT_TRUE(WriteBytes(Path("text.ogg"), "no music in here\n"));
    // Real MP3 data under a .wma name is expected to be refused, the same as the files that hold
    // no audio.
    ASSERT_TRUE(QFile::copy(Path("tone.mp3"), Path("mp3inside.wma")));
    ASSERT_EQ(
        RunTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=c=red:s=64x48:d=1", Path("video.avi")})
            .exitCode,
        0);
    for (const char* name :
         {"cut.mp3", "empty.mp3", "text.ogg", "missing.wav", "video.avi", "mp3inside.wma"}) {
        EXPECT_EQ(AudioLibrary::OpenStream(Path(name)), 0u) << name;
        EXPECT_EQ(AudioLibrary::LengthSeconds(Path(name)), -1) << name;
    }
}

// Playing advances the position at real-time pace; pause keeps it; a stream
// that reached its end reports that it no longer plays.
TEST_F(MediaAudioLibraryTest, PlaysPausesAndEnds) {
    // The output is initialised before the first Play.
    ASSERT_TRUE(AudioLibrary::InitOutput());
    ASSERT_TRUE(MakeTone(Path("tone.mp3"), 3.0));
    const AudioStream stream = AudioLibrary::OpenStream(Path("tone.mp3"));
    ASSERT_NE(stream, 0u);
    EXPECT_FALSE(AudioLibrary::IsPlaying(stream));
    ASSERT_TRUE(AudioLibrary::Play(stream));
    EXPECT_TRUE(AudioLibrary::IsPlaying(stream));
    // Waits up to 2000 ms for playback to begin moving.
    ASSERT_TRUE(WaitFor([&] { return AudioLibrary::PositionBytes(stream) > 0; }, 2000));
    QThread::msleep(200);

    ASSERT_TRUE(AudioLibrary::Pause(stream));
    EXPECT_FALSE(AudioLibrary::IsPlaying(stream));
    const qint64 paused = AudioLibrary::PositionBytes(stream);
    // At most 2 s of waiting plus 200 ms of playing must stay under 2.5 s of audio, so a stream
    // racing ahead fails here.
    EXPECT_LT(AudioLibrary::BytesToSeconds(stream, paused), 2.5) << "not faster than real time";
    QThread::msleep(150);
    // 150 ms after the pause the position must not have moved at all.
    EXPECT_EQ(AudioLibrary::PositionBytes(stream), paused);

    const qint64 length = AudioLibrary::LengthBytes(stream);
    // Seeks to 0.3 s before the end, so the play-out finishes quickly.
    ASSERT_TRUE(AudioLibrary::SetPosition(stream, length - AudioLibrary::SecondsToBytes(stream, 0.3)));
    ASSERT_TRUE(AudioLibrary::Play(stream));
    EXPECT_TRUE(WaitFor([&] { return !AudioLibrary::IsPlaying(stream); }, 3000));
    // Play-out ends exactly at the byte length, not short of it.
    EXPECT_EQ(AudioLibrary::PositionBytes(stream), length);
    EXPECT_FALSE(AudioLibrary::Play(stream)) << "nothing left to play";

    ASSERT_TRUE(AudioLibrary::Release(stream));
    // A second Release fails, and the handle is dead afterwards.
    EXPECT_FALSE(AudioLibrary::Release(stream));
    EXPECT_EQ(AudioLibrary::LengthBytes(stream), -1);
    EXPECT_FALSE(AudioLibrary::Play(stream));
}

// Two streams sound together (the audition and the preview), each on its own
// device; stopping one leaves the other playing.
TEST_F(MediaAudioLibraryTest, PlaysTwoStreamsTogether) {
    ASSERT_TRUE(MakeTone(Path("a.ogg"), 5.0, 440, {"-c:a", "libvorbis"}));
    ASSERT_TRUE(MakeTone(Path("b.wav"), 5.0, 660));
    const AudioStream first = AudioLibrary::OpenStream(Path("a.ogg"));
    const AudioStream second = AudioLibrary::OpenStream(Path("b.wav"));
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    ASSERT_TRUE(AudioLibrary::Play(first));
    ASSERT_TRUE(AudioLibrary::Play(second));
    EXPECT_TRUE(WaitFor(
        [&] { return AudioLibrary::PositionBytes(first) > 0 && AudioLibrary::PositionBytes(second) > 0; },
        2000));
    // Stopping is per handle: the second stream must keep playing.
    ASSERT_TRUE(AudioLibrary::Stop(first));
    EXPECT_FALSE(AudioLibrary::IsPlaying(first));
    EXPECT_TRUE(AudioLibrary::IsPlaying(second));
    EXPECT_TRUE(AudioLibrary::Release(first));
    EXPECT_TRUE(AudioLibrary::Release(second));
}

// Going back to the start plays the file again from its first sample.
TEST_F(MediaAudioLibraryTest, SetPositionToStartRestarts) {
    ASSERT_TRUE(MakeTone(Path("tone.wav"), 0.5));
    const AudioStream stream = AudioLibrary::OpenStream(Path("tone.wav"));
    ASSERT_TRUE(AudioLibrary::Play(stream));
    ASSERT_TRUE(WaitFor([&] { return !AudioLibrary::IsPlaying(stream); }, 3000));
    // After the end Play fails, as the previous test showed; rewinding to 0 is what makes a second
    // play-through possible.
    ASSERT_TRUE(AudioLibrary::SetPosition(stream, 0));
    EXPECT_EQ(AudioLibrary::PositionBytes(stream), 0);
    ASSERT_TRUE(AudioLibrary::Play(stream));
    EXPECT_TRUE(WaitFor([&] { return !AudioLibrary::IsPlaying(stream); }, 3000));
    EXPECT_EQ(AudioLibrary::PositionBytes(stream), AudioLibrary::LengthBytes(stream));
    AudioLibrary::Release(stream);
}

// The built-in music: two tunes and the silent track the encoder falls back
// to, all real audio of the lengths the menu and albums rely on.
TEST(MediaDataFilesTest, BuiltInMusicMeasures) {
    // The data folder comes from the QUENDRA_DATA macro.
    const QString music = QString(QUENDRA_DATA) + "/Music/";
    EXPECT_EQ(AudioLibrary::LengthSeconds(music + "m1.mp3"), 40);
    EXPECT_EQ(AudioLibrary::LengthSeconds(music + "a1.mp3"), 40);
    EXPECT_EQ(AudioLibrary::LengthSeconds(music + "blank.mp3"), 30);
    // PeakDb takes a start and a length in seconds: the tune must rise above -20 dB between 5 s
    // and 15 s, and the blank track must stay below -80 dB over its 30 s.
    EXPECT_GT(PeakDb(DecodeAudio(music + "m1.mp3"), 5, 10), -20);
    EXPECT_LT(PeakDb(DecodeAudio(music + "blank.mp3"), 0, 30), -80);
}

} // namespace
