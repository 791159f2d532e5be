// Music named by paths that are not regular files: the decoder and the
// length refuse them at once, and a file that keeps growing while it is read
// is read as it was when opened.
#include "media/AudioDecoder.h"
#include "media/AudioLibrary.h"
#include "support/HostilePaths.h"
#include "support/TempEnvironment.h"
#include <QFile>
#include <gtest/gtest.h>

TEST(UntrustedMusic, DecoderAndLengthRefuseWhatIsNotAFile) {
    TempEnvironment env;
    const QString real = QString(QUENDRA_DATA) + "/Music/blank.mp3";
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray music = file.readAll();
    const int realLength = AudioLibrary::LengthSeconds(real);
    ASSERT_GT(realLength, 0);
    for (const HostileKindCase& c : kHostileKindCases) {
        SCOPED_TRACE(HostileKindName(c.kind));
        HostilePaths paths(env.Path());
        const QString path = paths.Path(c.kind, QString("music%1.mp3").arg(int(c.kind)), music);
        int length = 0;
        bool opened = false;
        qint64 decodedSamples = 0;
        QString error;
        FinishesWithin(std::chrono::seconds(60), "reading the music", [&] {
            length = AudioLibrary::LengthSeconds(path);
            AudioDecoder decoder;
            opened = decoder.Open(path, {.sampleRate = 8000, .channels = 1}, &error);
            int16_t samples[4096];
            uint8_t* planes[] = {reinterpret_cast<uint8_t*>(samples)};
            for (int got; opened && (got = decoder.Read(planes, 4096)) > 0;)
                decodedSamples += got;
        });
        if (c.IsRead()) {
            EXPECT_EQ(length, realLength);
            EXPECT_TRUE(opened) << error.toStdString();
            EXPECT_NEAR(double(decodedSamples) / 8000, realLength, 1.0);
            continue;
        }
        EXPECT_EQ(length, -1);
        EXPECT_FALSE(opened);
        EXPECT_TRUE(error.contains(c.refusal)) << error.toStdString();
    }
}

// The decoder opens a file through a size-bounded URL; names that look like
// URL syntax must still name the file.
TEST(UntrustedMusic, NamesWithUrlSyntaxStillNameTheFile) {
    TempEnvironment env;
    const QString real = QString(QUENDRA_DATA) + "/Music/blank.mp3";
    const int realLength = AudioLibrary::LengthSeconds(real);
    for (const QString name :
         {"a,,b,end,1,,c.mp3", "http:x.mp3", "sub:file:Ünï cödé #1?.mp3", "-start.mp3"}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = env.File(name);
        ASSERT_TRUE(QFile::copy(real, path));
        EXPECT_EQ(AudioLibrary::LengthSeconds(path), realLength);
        AudioDecoder decoder;
        QString error;
        EXPECT_TRUE(decoder.Open(path, {}, &error)) << error.toStdString();
    }
}

TEST(UntrustedMusic, FileClaimingAnAbsurdSampleRateIsRefusedWithTheRate) {
    // Found by fuzzing: a 200-byte ADPCM stream that claims 1795301184 Hz;
    // building the resampler for it took the fuzzer's whole time limit.
    const QString path = QString(QUENDRA_FIXTURES) + "/fuzz/fuzz-music-file/absurd-sample-rate.mp3";
    AudioDecoder decoder;
    QString error;
    FinishesWithin(std::chrono::seconds(20), "opening the music",
                   [&] { EXPECT_FALSE(decoder.Open(path, {.sampleRate = 48000, .channels = 2}, &error)); });
    EXPECT_EQ(error, "\"" + path + "\": a sample rate of 1795301184 Hz, outside 1 to 768000 Hz");
}
