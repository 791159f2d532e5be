// quendra-cli video: the HD MP4 files as players read them, their frames
// against the renderer's, and what a refusal or a cancel leaves behind.
#include "cli/CliCommandLine.h"
#include "core/TProject.h"
#include "render/SlideFrameSource.h"
#include "support/CliRunner.h"
#include "support/TempEnvironment.h"
#include "support/VideoFrameSsim.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Two real photos (the menu picture and its mirror), one with a caption.
class VideoCommandTest : public ::testing::Test {
protected:
    // Each test starts from a project made by "new" from two photos; the caption keys are then
    // appended as raw text, so they join whichever section the file ends with.
    void SetUp() override {
        QDir(env.Path()).mkpath("photos");
        const QString menuPhoto = QString(QUENDRA_DATA) + "/MenuBack/01.jpg";
        ASSERT_TRUE(QFile::copy(menuPhoto, env.File("photos/a.jpg")));
        // b.jpg is the mirror image of a.jpg, so the two slides share size and colours but differ
        // in most pixels.
        ASSERT_TRUE(QImage(menuPhoto).mirrored(true, false).save(env.File("photos/b.jpg")));
        project = env.File("show.ids");
        const CliRun made = RunCli({"new", project, env.File("photos")});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::Append | QIODevice::Text));
        QTextStream(&file) << "TextCount1=1\nTextCount1TextCaption0=Summer by the sea\nTextCount1X0=60\n"
                              "TextCount1Y0=380\nTextCount1Trans0=255\nTextCount1FName0=Arial\n"
                              "TextCount1FSize0=28\nTextCount1FColor0=65535\nTextCount1FStyle0=1\n"
                              "TextCount1bX0=2\nTextCount1bY0=2\n";
    }

    static QJsonObject Probe(const QString& path) {
        QProcess probe;
        // With -count_frames ffprobe decodes the whole stream to count its frames, hence the two
        // minutes; if it fails, the empty object makes the checks below fail on missing fields.
        probe.start("ffprobe", {"-v", "error", "-count_frames", "-show_streams", "-of", "json", path});
        probe.waitForFinished(120000);
        return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    }

    static QJsonObject Stream(const QJsonObject& probe, const QString& type) {
        // Returns the first stream of the given type, or an empty object when there is none.
        for (const QJsonValue& stream : probe["streams"].toArray())
            if (stream["codec_type"].toString() == type) return stream.toObject();
        return {};
    }

    // The renderer's frames of album 1 at `size`, with the command's options.
    std::vector<QImage> RendererFrames(const QStringList& options, QSize size,
                                       const std::vector<int>& wanted) {
        // The options are parsed by the same command line class the command uses, so the reference
        // frames get the same durations and PAL or NTSC choice as the file.
        CliCommandLine commandLine("video", 0, CliCommandLine::kAnyCount);
        EXPECT_TRUE(commandLine.Parse(options));
        TProject loaded;
        QString error;
        EXPECT_TRUE(commandLine.Options().LoadProject(loaded, project, &error)) << error.toStdString();
        // Renders album 0 of the loaded project at the output size; frames are numbered from 0 in
        // the order NextFrame yields them, and only the indices in `wanted` are kept.
        SlideFrameSource source(
            SlideFrameSource::ForAlbum(loaded.Albums[0], SlideFrameSource::ScaledLookOf(loaded, size)));
        std::vector<QImage> frames;
        QImage frame;
        // copy() gives each kept image its own pixels, since `frame` is written again on the next
        // pass.
        for (int index = 0; source.NextFrame(frame); ++index)
            if (std::find(wanted.begin(), wanted.end(), index) != wanted.end())
                frames.push_back(frame.copy());
        return frames;
    }

    TempEnvironment env;
    QString project;
    // One second of photo and one of transition keep every encoded video short.
    const QStringList shortSlides{"--photo-duration", "1", "--trans-duration", "1"};
};

} // namespace

TEST_F(VideoCommandTest, WritesOneMp4PerAlbumThatPlayersReadAndThatShowsTheRenderersFrames) {
    struct Case {
        const char* name;
        QStringList size;    // the size option
        QStringList options; // the common ones
        QSize expected;
        QString rate;
        double seconds; // of one frame
    };
    const Case cases[] = {
        {"1080p NTSC by default", {}, {}, {1920, 1080}, "30000/1001", 1001.0 / 30000},
        {"720p PAL", {"--size", "1280x720"}, {"--pal"}, {1280, 720}, "25/1", 1.0 / 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes to its own folder named by the height, so one run never sees the
        // other's files.
        const QString output = env.File(QString("videos-%1").arg(c.expected.height()));
        const QStringList options = shortSlides + c.options;
        const CliRun run = RunCli(QStringList{"video", project, output} + options + c.size);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString file = output + "/album1.mp4";
        EXPECT_EQ(run.out.trimmed(), file);
        // The encoder's statistics must not reach stderr.
        EXPECT_FALSE(run.err.contains("x264")) << "no encoder statistics: " << run.err.toStdString();
        // album1.mp4 must be the only file in the folder, so no temporary file may be left beside
        // it.
        EXPECT_EQ(QDir(output).entryList(QDir::Files), QStringList{"album1.mp4"}) << "no temporary file left";

        const QJsonObject probe = Probe(file);
        const QJsonObject video = Stream(probe, "video");
        const QJsonObject audio = Stream(probe, "audio");
        EXPECT_EQ(video["codec_name"].toString(), "h264");
        EXPECT_EQ(video["profile"].toString(), "High");
        EXPECT_EQ(video["pix_fmt"].toString(), "yuv420p");
        EXPECT_EQ(video["color_space"].toString(), "bt709");
        EXPECT_EQ(video["sample_aspect_ratio"].toString(), "1:1");
        EXPECT_EQ(QSize(video["width"].toInt(), video["height"].toInt()), c.expected);
        EXPECT_EQ(video["r_frame_rate"].toString(), c.rate);
        // Four slides (blanks at both ends) of 1 + 1 seconds, the first half a second.
        const int fps = c.rate == "25/1" ? 25 : 30;
        // NTSC's 30000/1001 is taken as 30 just above so FrameCount and the frame indices stay
        // whole numbers; the decoded frame count must equal FrameCount for four slides, the blank
        // ends included.
        const qint64 frames = SlideFrameSource::FrameCount(4, 1, 1, fps);
        EXPECT_EQ(video["nb_read_frames"].toString().toLongLong(), frames);
        EXPECT_EQ(audio["codec_name"].toString(), "aac");
        EXPECT_EQ(audio["sample_rate"].toString(), "48000");
        EXPECT_EQ(audio["channels"].toInt(), 2);
        // Audio and video durations must agree within one frame, 1/25 s for PAL.
        EXPECT_NEAR(audio["duration"].toString().toDouble(), video["duration"].toString().toDouble(),
                    c.seconds);

        // A still of the captioned photo, a pan and a cross-fade.
        const std::vector<int> wanted{fps, fps * 2, fps * 5 / 2 + 3};
        // The wanted frames are fps, 2·fps and fps·5/2 + 3 in integer arithmetic: 25, 50 and 65 at
        // 25 fps; 30, 60 and 78 at 30 fps.
        const std::vector<QImage> reference = RendererFrames(options, c.expected, wanted);
        ASSERT_EQ(reference.size(), wanted.size());
        // Each decoded frame must reach an SSIM of at least 0.97 against the renderer's frame of
        // the same index.
        for (size_t i = 0; i < wanted.size(); ++i)
            EXPECT_GE(VideoFrameSsim(file, wanted[i], reference[i], env.Path()), 0.97)
                << "frame " << wanted[i];
    }
}

TEST_F(VideoCommandTest, RefusesBadSizesAndExistingFilesAndKeepsThem) {
    // 720x576 is refused before anything is written: the output folder must not exist afterwards.
    const CliRun badSize = RunCli({"video", project, env.File("out"), "--size", "720x576"});
    EXPECT_NE(badSize.exitCode, 0);
    EXPECT_TRUE(badSize.err.contains("--size: \"720x576\" is not 1920x1080 or 1280x720"))
        << badSize.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(env.File("out")));

    QDir(env.Path()).mkpath("out");
    QFile older(env.File("out/album1.mp4"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("mine");
    older.close();
    // An existing album1.mp4 makes the run fail with a message naming it, and its four bytes stay
    // unchanged.
    const CliRun run = RunCli({"video", project, env.File("out")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(env.File("out/album1.mp4") + " already exists; it is not overwritten"))
        << run.err.toStdString();
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("mine"));
}

TEST_F(VideoCommandTest, CancelLeavesNoPartialFile) {
    const QString output = env.File("videos");
    QProcess process;
    // 600-second photos keep the run going long enough to interrupt it while the encoder is still
    // writing.
    process.start(QUENDRA_CLI, {"video", project, output, "--photo-duration", "600", "--size", "1280x720"});
    ASSERT_TRUE(process.waitForStarted());
    QString errors;
    QElapsedTimer waited;
    waited.start();
    // Interrupted once the encoder has written part of the file.
    const auto partWritten = [&] {
        const QFileInfoList files = QDir(output).entryInfoList(QDir::Files);
        return !files.isEmpty() && files.front().size() > 0;
    };
    // Polls in 50 ms steps, collecting stderr for the failure message, until a file with bytes
    // appears, the process ends or two minutes pass.
    while (!partWritten() && process.state() == QProcess::Running && waited.elapsed() < 120000) {
        process.waitForReadyRead(50);
        errors += QString::fromUtf8(process.readAllStandardError());
    }
    ASSERT_TRUE(partWritten()) << qPrintable(errors);
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    // After the SIGINT sent just above, the process must end within 30 s with exit code 128 +
    // SIGINT, say it was cancelled, and leave no output folder.
    ASSERT_TRUE(process.waitForFinished(30000));
    errors += QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 128 + SIGINT);
    EXPECT_TRUE(errors.contains("cancelled")) << qPrintable(errors);
    EXPECT_FALSE(QFileInfo::exists(output)) << "the folder the run made is gone with its files";
}
