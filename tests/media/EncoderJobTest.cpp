#include "media/EncoderJob.h"
#include "MediaFixtures.h"
#include "core/DiscPlan.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace {

// A frame whose colour changes with its index, so the encoder has work.
QImage MakeFrame(QSize size, int index, QImage::Format format = QImage::Format_RGB32) {
    QImage frame(size, format);
    frame.fill(QColor::fromHsv((index * 7) % 360, 160, 200));
    return frame;
}

// Grain that changes every frame: more detail than any rate can carry, so
// the encoder spends its whole budget.
QImage DetailedFrame(QSize size, int index) {
    QImage frame(size, QImage::Format_RGB32);
    QRandomGenerator random(quint32(index + 1));
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(frame.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0x0f0f0fu) + 0x606060u;
    }
    return frame;
}

// Sets up a job the way the album encoding does: an empty second list, the
// audio list, callbacks that deliver `frames` frames (aborting at frame
// `abortAt` when that is not negative) and the list's entries.
struct JobRun {
    EncoderJob job;
    EncoderSourceList& unused = job.CreateList();
    EncoderSourceList& audio = job.CreateList();
    int frames = 30;
    int abortAt = -1;
    QSize size{640, 480};
    QImage::Format format = QImage::Format_RGB32;
    bool detailed = false;

    JobRun(const QString& output, int code) {
        job.SetFrameCallback([this](EncoderRequest& request, int index) {
            if (index == abortAt) {
                request.Abort();
                return;
            }
            request.DeliverFrame(detailed ? DetailedFrame(size, index) : MakeFrame(size, index, format));
            if (index + 1 == frames) request.EndOfStream();
        });
        job.SetAudioCallback([this](EncoderRequest& request, int index) {
            QString path;
            if (audio.GetSource(index, &path))
                request.DeliverAudioSource(path);
            else
                request.EndOfStream();
        });
        job.SetOutput(output);
        job.SetFile(output);
        job.SetVideoStandard(2, code);
    }
    EncoderResult Run() {
        EncoderResult result = job.Run();
        job.FreeList(unused);
        job.FreeList(audio);
        job.Close();
        return result;
    }
};

// "30000/1001" as a number.
double Rate(const QString& fraction) {
    return fraction.section('/', 0, 0).toDouble() / fraction.section('/', 1, 1).toDouble();
}

class MediaEncoderJobTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
};

struct StandardCase {
    int code;
    QSize renderSize;
    int height;
    const char* frameRate;
    const char* videoFormat;
};

void PrintTo(const StandardCase& standard, std::ostream* out) {
    *out << standard.videoFormat;
}

class MediaEncoderStandardTest : public MediaEncoderJobTest,
                                 public ::testing::WithParamInterface<StandardCase> {};

// Two music files (1 s of silence, then 0.5 s of tone) under 60 frames: the
// stream is DVD-shaped, the sound follows the list order and is padded with
// silence to the video's length, and dvdauthor accepts it as a title.
TEST_P(MediaEncoderStandardTest, WritesDvdProgramStreamWithJoinedAudio) {
    const StandardCase& standard = GetParam();
    ASSERT_TRUE(MakeTone(Path("silence.mp3"), 1.0, 0));
    ASSERT_TRUE(MakeTone(Path("tone.ogg"), 0.5, 440));
    const QString output = Path("album0.mpg");
    JobRun run(output, standard.code);
    run.frames = 60;
    run.size = standard.renderSize;
    run.audio.AppendSource(Path("silence.mp3"), 16, 0, 0);
    run.audio.AppendSource(Path("tone.ogg"), 16, 0, 0);

    const EncoderResult result = run.Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.frames, 60);

    const QJsonObject probe = Probe(output, true);
    EXPECT_EQ(probe.value("format").toObject().value("format_name").toString(), "mpeg");
    const QJsonObject video = StreamOf(probe, "video");
    EXPECT_EQ(video.value("codec_name").toString(), "mpeg2video");
    EXPECT_EQ(video.value("width").toInt(), 720);
    EXPECT_EQ(video.value("height").toInt(), standard.height);
    EXPECT_EQ(video.value("display_aspect_ratio").toString(), "4:3");
    EXPECT_EQ(video.value("r_frame_rate").toString(), standard.frameRate);
    EXPECT_EQ(video.value("nb_read_frames").toString(), "60");
    const QJsonObject audio = StreamOf(probe, "audio");
    EXPECT_EQ(audio.value("codec_name").toString(), "ac3");
    EXPECT_EQ(audio.value("sample_rate").toString(), "48000");
    EXPECT_EQ(audio.value("channels").toInt(), 2);
    // Whole AC-3 frames of 32 ms: the sound covers the video by less than one.
    const QVector<float> sound = DecodeAudio(output);
    const double videoSeconds = 60 / Rate(standard.frameRate);
    EXPECT_GE(sound.size() / 48000.0, videoSeconds);
    EXPECT_LT(sound.size() / 48000.0, videoSeconds + 0.033);

    EXPECT_LT(PeakDb(sound, 0.0, 0.95), -60) << "first source (silence) first";
    EXPECT_GT(PeakDb(sound, 1.05, 0.4), -30) << "then the tone";
    EXPECT_LT(PeakDb(sound, 1.55, 0.4), -60) << "then padding";

    const QString dvd = Path("dvd");
    const QStringList env{QString("VIDEO_FORMAT=") + standard.videoFormat};
    const ToolOutput title = RunTool("dvdauthor", {"-o", dvd, "-t", output}, env);
    EXPECT_EQ(title.exitCode, 0) << title.err.toStdString();
    const ToolOutput toc = RunTool("dvdauthor", {"-o", dvd, "-T"}, env);
    EXPECT_EQ(toc.exitCode, 0) << toc.err.toStdString();
    EXPECT_TRUE(QFile::exists(dvd + "/VIDEO_TS/VTS_01_1.VOB"));
    EXPECT_TRUE(QFile::exists(dvd + "/VIDEO_TS/VIDEO_TS.IFO"));
}

INSTANTIATE_TEST_SUITE_P(Standards, MediaEncoderStandardTest,
                         ::testing::Values(StandardCase{1, {640, 480}, 480, "30000/1001", "NTSC"},
                                           StandardCase{0, {720, 540}, 576, "25/1", "PAL"}),
                         [](const auto& info) { return std::string(info.param.videoFormat); });

// Frames in other formats are converted; the colours come out right (no
// swapped channels) in both the fast and the converted path.
TEST_F(MediaEncoderJobTest, KeepsColoursOfEveryFrameFormat) {
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_ARGB32}) {
        const QString output = Path(QString("colour%1.mpg").arg(int(format)));
        JobRun run(output, 1);
        run.frames = 10;
        run.job.SetFrameCallback([&](EncoderRequest& request, int index) {
            QImage frame(640, 480, format);
            frame.fill(QColor(200, 40, 90));
            request.DeliverFrame(frame);
            if (index == 9) request.EndOfStream();
        });
        ASSERT_TRUE(run.Run().ok);
        const ToolOutput pixels = RunTool("ffmpeg", {"-v", "error", "-i", output, "-frames:v", "1", "-f",
                                                     "rawvideo", "-pix_fmt", "rgb24", "-"});
        ASSERT_EQ(pixels.out.size(), 720 * 480 * 3);
        const auto* centre = reinterpret_cast<const uchar*>(pixels.out.constData()) + (240 * 720 + 360) * 3;
        EXPECT_NEAR(centre[0], 200, 12) << "format " << format;
        EXPECT_NEAR(centre[1], 40, 12) << "format " << format;
        EXPECT_NEAR(centre[2], 90, 12) << "format " << format;
    }
}

// Music files that hold no audio are skipped; the next source plays from
// the start of the video.
TEST_F(MediaEncoderJobTest, SkipsSourcesThatAreNotAudio) {
    ASSERT_TRUE(MakeTone(Path("tone.mp3"), 1.0, 440));
    QFile tone(Path("tone.mp3"));
    ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
    ASSERT_TRUE(WriteBytes(Path("cut.mp3"), tone.read(100)));
    ASSERT_TRUE(WriteBytes(Path("empty.mp3"), {}));
    ASSERT_TRUE(WriteBytes(Path("text.mp3"), "just some words, not music\n"));
    QImage(64, 64, QImage::Format_RGB32).save(Path("picture.png"));

    const QString output = Path("skip.mpg");
    JobRun run(output, 1);
    for (const char* name : {"empty.mp3", "text.mp3", "cut.mp3", "missing.mp3", "picture.png", "tone.mp3"})
        run.audio.AppendSource(Path(name));
    const EncoderResult result = run.Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(run.job.SkippedSources().size(), 5);
    EXPECT_GT(PeakDb(DecodeAudio(output), 0.0, 0.5), -30);
}

// The level of decoded sound in dB (RMS) over each 100 ms from the start.
QVector<double> LevelsPer100Ms(const QVector<float>& sound) {
    constexpr int kWindow = 4800;
    QVector<double> levels;
    for (qsizetype start = 0; start + kWindow <= sound.size(); start += kWindow) {
        double sum = 0;
        for (qsizetype i = start; i < start + kWindow; ++i)
            sum += double(sound[i]) * sound[i];
        levels.append(sum > 0 ? 10 * std::log10(sum / kWindow) : -200);
    }
    return levels;
}

// The power in dB of one frequency in 100 ms of decoded sound from `start`
// seconds (Goertzel's filter).
double ToneDb(const QVector<float>& sound, double start, int frequency) {
    const qsizetype first = qsizetype(start * 48000), count = 4800;
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / 48000.0);
    double previous = 0, beforePrevious = 0;
    for (qsizetype i = first; i < first + count && i < sound.size(); ++i) {
        const double value = sound[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = value;
    }
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return 10 * std::log10(std::max(power, 1e-20) / count);
}

// Two 7 s songs under an 11 s title: the sound fades in over the first
// second, the first song cross-fades into the second with no dip or bump,
// and the sound fades out over the last two seconds to silence at the end.
TEST_F(MediaEncoderJobTest, MusicFadesInCrossFadesAndFadesOut) {
    ASSERT_TRUE(MakeTone(Path("first.wav"), 7.0, 440));
    ASSERT_TRUE(MakeTone(Path("second.wav"), 7.0, 660));
    const QString output = Path("faded.mpg");
    JobRun run(output, 0); // PAL: 25 frames a second
    run.frames = 11 * 25;
    run.audio.AppendSource(Path("first.wav"));
    run.audio.AppendSource(Path("second.wav"));
    const EncoderResult result = run.Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    const QVector<float> sound = DecodeAudio(output);
    const QVector<double> levels = LevelsPer100Ms(sound);
    ASSERT_GE(levels.size(), 109);
    const double full = levels[20]; // 2 s in: the first song alone, whole
    EXPECT_GT(full, -30);
    EXPECT_LT(levels[0], full - 20) << "the first 100 ms are not faded in";
    for (int i = 1; i < 10; ++i)
        EXPECT_GT(levels[i], levels[i - 1]) << "the fade-in does not rise at " << i * 100 << " ms";
    // The songs overlap from 5 s to 7 s; the second then plays alone to 9 s.
    EXPECT_LT(ToneDb(sound, 4.0, 660), ToneDb(sound, 4.0, 440) - 30) << "the second song starts early";
    EXPECT_NEAR(ToneDb(sound, 5.95, 660), ToneDb(sound, 5.95, 440), 3) << "mid-way the songs are not even";
    EXPECT_LT(ToneDb(sound, 8.0, 440), ToneDb(sound, 8.0, 660) - 30) << "the first song still plays";
    for (int i = 10; i < 90; ++i)
        EXPECT_NEAR(levels[i], full, 1.5) << "the level moves at " << i * 100 << " ms";
    for (int i = 91; i < 109; ++i)
        if (levels[i - 1] > -90) // above the encoder's noise floor
            EXPECT_LT(levels[i], levels[i - 1]) << "the fade-out does not fall at " << i * 100 << " ms";
    EXPECT_LT(levels[108], full - 30) << "the last 100 ms are not faded out";
}

// Abort after K frames: the run says so, and the file holds the K frames and
// is readable.
TEST_F(MediaEncoderJobTest, AbortLeavesReadableFile) {
    const QString output = Path("aborted.mpg");
    JobRun run(output, 1);
    run.frames = 1000;
    run.abortAt = 25;
    const EncoderResult result = run.Run();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.aborted);
    EXPECT_EQ(result.frames, 25);
    const QJsonObject probe = Probe(output, true);
    EXPECT_EQ(StreamOf(probe, "video").value("nb_read_frames").toString(), "25");
    EXPECT_EQ(StreamOf(probe, "audio").value("codec_name").toString(), "ac3");
}

// A planned rate is the video's average (after the rate control's first
// seconds); asking for the usual rate changes nothing in the file.
TEST_F(MediaEncoderJobTest, PlannedVideoRate) {
    const auto encode = [this](const QString& name, int frames, std::optional<int> rate) {
        JobRun run(Path(name), 1);
        run.frames = frames;
        run.detailed = true;
        if (rate) run.job.SetVideoBitRate(*rate);
        EXPECT_TRUE(run.Run().ok) << name.toStdString();
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(encode("same.mpg", 60, DiscPlan::DefaultVideoBitRate(false)),
              encode("usual.mpg", 60, std::nullopt));

    const int frames = 600;
    const auto videoRate = [&](const QString& name, int rate) {
        encode(name, frames, rate);
        qint64 bytes = 0;
        const ToolOutput sizes = RunTool("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries",
                                                     "packet=size", "-of", "csv=p=0", Path(name)});
        for (const QByteArray& line : sizes.out.split('\n'))
            bytes += line.trimmed().toLongLong();
        return double(bytes) * 8 / (frames / DiscPlan::FramesPerSecond(false));
    };
    const int usual = DiscPlan::DefaultVideoBitRate(false);
    EXPECT_NEAR(videoRate("usual-long.mpg", usual), usual, 0.04 * usual);
    EXPECT_NEAR(videoRate("lowered.mpg", 2'500'000), 2.5e6, 0.04 * 2.5e6);
}

struct FailureCase {
    const char* name;
    std::function<void(EncoderJob&, const QString& dir)> setUp;
    const char* errorPart;
};

// Every way a run can fail is reported with a reason, never as success.
TEST_F(MediaEncoderJobTest, ReportsFailuresWithReason) {
    const auto deliverNothing = [](EncoderRequest&, int) {};
    const auto endAtOnce = [](EncoderRequest& request, int) { request.EndOfStream(); };
    const auto nullFrame = [](EncoderRequest& request, int) { request.DeliverFrame(QImage()); };
    const FailureCase cases[] = {
        {"missing folder", [](EncoderJob& job, const QString& dir) { job.SetOutput(dir + "/no/such/a.mpg"); },
         "Cannot create the video file"},
        {"no output", [](EncoderJob& job, const QString&) { job.SetOutput(""); }, "No output file"},
        {"no frame callback", [](EncoderJob& job, const QString&) { job.SetFrameCallback(nullptr); },
         "No frame source"},
        {"unknown standard", [](EncoderJob& job, const QString&) { job.SetVideoStandard(2, 7); },
         "Unknown video standard"},
        {"silent callback", [&](EncoderJob& job, const QString&) { job.SetFrameCallback(deliverNothing); },
         "delivered no frame"},
        {"no frames", [&](EncoderJob& job, const QString&) { job.SetFrameCallback(endAtOnce); }, "no frames"},
        {"empty picture", [&](EncoderJob& job, const QString&) { job.SetFrameCallback(nullFrame); },
         "empty frame"},
    };
    for (const FailureCase& failure : cases) {
        JobRun run(Path(QString(failure.name) + ".mpg"), 1);
        failure.setUp(run.job, dir.path());
        const EncoderResult result = run.Run();
        EXPECT_FALSE(result.ok) << failure.name;
        EXPECT_FALSE(result.aborted) << failure.name;
        EXPECT_TRUE(result.error.contains(failure.errorPart))
            << failure.name << ": " << result.error.toStdString();
    }
}

TEST(MediaEncoderSourceListTest, GetsSourcesInOrder) {
    EncoderSourceList list;
    list.AppendSource("a.mp3", 16, 0, 0);
    list.AppendSource("b.wma", 16, 0, 0);
    QString path;
    EXPECT_TRUE(list.GetSource(1, &path));
    EXPECT_EQ(path, "b.wma");
    EXPECT_FALSE(list.GetSource(2, &path));
    EXPECT_FALSE(list.GetSource(-1, &path));
    list.Free();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.GetSource(0, &path));
}

} // namespace
