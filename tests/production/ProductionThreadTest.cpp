/*
 * Tests of the production thread: each run is set up on a TDovodAZI with albums of generated flat
 * or noisy photos, started with Resume and awaited with WaitUntilIdle, and the files it leaves are
 * then probed with the external ffprobe and ffmpeg tools. RunMode, albums, formats and callbacks
 * are all set before Resume, and LastRunSucceeded, LastRunError and Cancelled are read only after
 * WaitUntilIdle. OnDone and OnAlbumProgress run on the production thread, so the counters they
 * touch are atomics or guarded by a mutex. The last test drives TDVDFolderPress on its own and
 * checks the exact sequence of percentages it reports.
 */
#include "core/VideoFormat.h"
#include "production/TDVDFolderPress.h"
#include "production/TDovodAZI.h"
#include "support/TempEnvironment.h"
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pthread.h>
#include <thread>

namespace {

// What ffprobe reads from an MPEG file.
struct Probe {
    // Read from nb_read_frames, which ffprobe fills only because of -count_frames.
    int videoFrames = 0;
    int width = 0, height = 0;
    QString frameRate;
    QString displayAspect;
    bool hasAc3 = false;
    double audioSeconds = 0;
};

// A missing ffprobe or a run over two minutes leaves the output empty, so every field stays zero
// or false and the checks fail instead of crashing.
Probe ProbeFile(const QString& path) {
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-count_frames", "-show_streams", "-of", "json", path});
    process.waitForFinished(120000);
    Probe probe;
    const QJsonArray streams =
        QJsonDocument::fromJson(process.readAllStandardOutput()).object()["streams"].toArray();
    for (const QJsonValue& value : streams) {
        const QJsonObject stream = value.toObject();
        if (stream["codec_type"] == "video") {
            // ffprobe's JSON gives nb_read_frames and duration as strings but width and height as
            // numbers, hence the string conversions here and for the audio duration.
            probe.videoFrames = stream["nb_read_frames"].toString().toInt();
            probe.width = stream["width"].toInt();
            probe.height = stream["height"].toInt();
            probe.frameRate = stream["r_frame_rate"].toString();
            probe.displayAspect = stream["display_aspect_ratio"].toString();
        } else if (stream["codec_type"] == "audio" && stream["codec_name"] == "ac3") {
            probe.hasAc3 = true;
            probe.audioSeconds = stream["duration"].toString().toDouble();
        }
    }
    return probe;
}

class ProductionThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        production.SetDurations(3, 2);
        production.SetWorkFolder(work.path());
    }

    QString Photo(const QString& name, QColor color) {
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(color);
        const QString path = work.filePath(name);
        photo.save(path);
        return path;
    }
    // The file names carry both the album and the photo index, so photos of different albums never
    // overwrite each other in the shared work folder.
    void FillAlbum(int album, int photos) {
        for (int i = 0; i < photos; ++i)
            production.Albums[album].AddPhoto(
                Photo(QString("a%1p%2.png").arg(album).arg(i), QColor(40 * i, 90, 200)), 9 + i);
        // With no music the album takes the silent track, which the first test expects as AC3
        // audio.
        production.Albums[album].Musics.clear();
    }

    // Members are destroyed in reverse order, so production stops before the work folder is
    // removed, and the folder before the environment.
    TempEnvironment env;
    QTemporaryDir work;
    TDovodAZI production;
};

} // namespace

TEST_F(ProductionThreadTest, MpegRunWritesEveryAlbumAndLeavesTheFiles) {
    FillAlbum(0, 1);
    FillAlbum(1, 2);
    FillAlbum(2, 1);
    // Atomic because OnDone is called on the production thread while the test thread reads it.
    std::atomic<int> done{0};
    std::vector<int> finals(3, 0);
    std::mutex mutex;
    production.OnDone = [&](TDovodAZI&) { ++done; };
    production.OnAlbumProgress = [&](TDovodAZI&, int album, int percent) {
        std::lock_guard lock(mutex);
        // Only the 100 percent report is counted, so each album must report its end exactly once.
        if (percent == 100) ++finals[album];
    };
    production.RunMode = 1;
    production.Resume();
    production.WaitUntilIdle();
    EXPECT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(finals, (std::vector<int>{1, 1, 1}));
    // The album sizes follow one pattern: photos × 150 + 165 frames, so one photo gives 315 and
    // two give 465.
    const int expectedFrames[] = {315, 465, 315};
    for (int i = 0; i < 3; ++i) {
        const Probe probe = ProbeFile(work.filePath(QString("album%1.mpg").arg(i)));
        EXPECT_EQ(probe.videoFrames, expectedFrames[i]) << i;
        EXPECT_EQ(probe.width, 720);
        EXPECT_EQ(probe.height, 480);
        EXPECT_EQ(probe.frameRate, "30000/1001");
        EXPECT_TRUE(probe.hasAc3) << "an album without music gets the silent track";
    }
    // Only the three filled albums get a file; an album with no photos gets none.
    EXPECT_FALSE(QFile::exists(work.filePath("album3.mpg")));
}

// The album videos follow the run's planned rate: a grainy album encoded at
// 2 Mbit/s takes well under half the room it takes at the usual rate.
TEST_F(ProductionThreadTest, AlbumVideosFollowThePlannedRate) {
    // Random grain keeps the encoder from compressing the picture cheaply, so the chosen bit rate
    // shows in the file size; the fixed seed makes each run alike.
    QImage grain(1280, 960, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < grain.height(); ++y)
        for (int x = 0; x < grain.width(); ++x)
            grain.setPixel(x, y, 0xff404040u + (random.generate() & 0x3f3f3fu));
    const QString photo = work.filePath("grain.png");
    ASSERT_TRUE(grain.save(photo));
    production.Albums[0].AddPhoto(photo, 9);
    production.Albums[0].AddPhoto(photo, 14);
    production.RunMode = 1;
    // Each rate writes into its own folder, so the second run cannot overwrite the album0.mpg the
    // first one is measured by.
    const auto albumBytes = [&](int videoBitRate, const QString& folder) {
        QDir(work.path()).mkpath(folder);
        production.SetWorkFolder(work.filePath(folder));
        production.VideoBitRate = videoBitRate;
        production.Resume();
        production.WaitUntilIdle();
        EXPECT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();
        return QFileInfo(work.filePath(folder + "/album0.mpg")).size();
    };
    const qint64 usual = albumBytes(0, "usual");
    const qint64 lowered = albumBytes(2'000'000, "lowered");
    EXPECT_GT(lowered, 0);
    EXPECT_LT(lowered, usual * 0.5) << usual << " bytes at the usual rate";
}

TEST_F(ProductionThreadTest, PalAlbumsUseThePalStandard) {
    production.Format = VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard);
    production.FrameRate = 25;
    FillAlbum(0, 1);
    production.RunMode = 1;
    production.Resume();
    production.WaitUntilIdle();
    ASSERT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();
    const Probe probe = ProbeFile(work.filePath("album0.mpg"));
    EXPECT_EQ(probe.videoFrames, 2 * 5 * 25 + 12);
    EXPECT_EQ(probe.width, 720);
    EXPECT_EQ(probe.height, 576);
    EXPECT_EQ(probe.frameRate, "25/1");
}

// One picture of a video at `seconds`, as ffmpeg decodes it (stored size).
QImage FrameAt(const QString& video, double seconds, const QString& picture) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-ss", QString::number(seconds), "-i", video, "-frames:v",
                            "1", picture});
    ffmpeg.waitForFinished(60000);
    return QImage(picture);
}

// The box around the strongly red pixels of a picture.
QRect RedArea(const QImage& picture) {
    // The box starts null and each union with a one-pixel rect grows it; with no red pixel it
    // stays null and its height is zero.
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // The thresholds keep only clearly red pixels and leave out the antialiased pink edge.
            if (qRed(pixel) > 160 && qGreen(pixel) < 90 && qBlue(pixel) < 90) box |= QRect(x, y, 1, 1);
        }
    return box;
}

// 16:9 titles: the stored 720-wide picture says 16:9 in its sequence header,
// and a circle in the photo comes back as a circle once the picture is
// shown 16:9 wide (its pixels stretched by the format's pixel shape).
TEST_F(ProductionThreadTest, WidescreenAlbumsAreAnamorphicSixteenNine) {
    struct Case {
        VideoFormat::System system;
        int height;
        int rate;
    };
    const Case cases[] = {{VideoFormat::System::Ntsc, 480, 30}, {VideoFormat::System::Pal, 576, 25}};
    QImage photo(1600, 900, QImage::Format_RGB32);
    photo.fill(Qt::white);
    {
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        // A radius of 300 makes the circle 600 of the photo's 900 rows, two thirds of its height.
        painter.drawEllipse(QPoint(800, 450), 300, 300);
    }
    const QString photoPath = work.filePath("circle.png");
    ASSERT_TRUE(photo.save(photoPath));
    production.Amplitude = 0; // a still photo, so the frame picked shows it whole
    production.Albums[0].AddPhoto(photoPath, 0);
    production.Albums[0].Musics.clear();
    for (const Case& c : cases) {
        const VideoFormat format(c.system, VideoFormat::Aspect::Wide);
        SCOPED_TRACE(qPrintable(format.SystemName()));
        production.Format = format;
        production.FrameRate = c.rate;
        production.RunMode = 1;
        production.Resume();
        production.WaitUntilIdle();
        ASSERT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();
        const QString album = work.filePath("album0.mpg");
        const Probe probe = ProbeFile(album);
        EXPECT_EQ(probe.width, 720);
        EXPECT_EQ(probe.height, c.height);
        EXPECT_EQ(probe.displayAspect, "16:9");

        // The blank half second and the two-second transition, then the photo.
        const QImage frame = FrameAt(album, 0.5 + 2 + 1.5, work.filePath("frame.png"));
        ASSERT_EQ(frame.size(), QSize(720, c.height));
        const QRect circle = RedArea(frame);
        // A circle over a third of the frame height keeps a few stray pixels from spoiling the
        // two-percent width check.
        ASSERT_GT(circle.height(), c.height / 3);
        const QSize pixel = format.PixelAspect();
        // The shown width is the stored width times the pixel's width-to-height ratio; a circle
        // shown true then has shown width equal to its height.
        const double shownWidth = double(circle.width()) * pixel.width() / pixel.height();
        EXPECT_NEAR(shownWidth / circle.height(), 1.0, 0.02) << circle.width() << " x " << circle.height();
    }
}

// The HD file of a 16:9 project is composed on the whole 16:9 frame: a 16:9
// photo without margin reaches every edge, no bars at the sides.
TEST_F(ProductionThreadTest, WidescreenHdFileHasNoBarsForAWidePhoto) {
    QImage photo(1600, 900, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const QString photoPath = work.filePath("wide.png");
    ASSERT_TRUE(photo.save(photoPath));
    QTemporaryDir hd;
    production.Format = VideoFormat(VideoFormat::System::Ntsc, VideoFormat::Aspect::Wide);
    production.Cutting = 0;
    production.Amplitude = 0;
    production.Albums[0].AddPhoto(photoPath, 0);
    production.Albums[0].Musics.clear();
    // In this run the first album's HD file is read as album1.mp4, not album0.
    production.RunMode = 2;
    production.HdFolder = hd.path();
    production.HdSize = QSize(1280, 720);
    production.Resume();
    production.WaitUntilIdle();
    ASSERT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();
    const QImage frame = FrameAt(hd.filePath("album1.mp4"), 0.5 + 2 + 1.5, work.filePath("hd.png"));
    ASSERT_EQ(frame.size(), QSize(1280, 720));
    // Each point lies two pixels in from one edge, where a bar would show black instead of red.
    for (const QPoint edge : {QPoint(2, 360), QPoint(1277, 360), QPoint(640, 2), QPoint(640, 717)}) {
        const QRgb pixel = frame.pixel(edge);
        EXPECT_GT(qRed(pixel), 200) << edge.x() << "," << edge.y();
        EXPECT_LT(qGreen(pixel), 60) << edge.x() << "," << edge.y();
    }
}

TEST_F(ProductionThreadTest, CancelDuringTheSecondAlbumStopsTheRun) {
    // The second album is long enough (about 3000 frames) that the
    // once-a-second progress reports it at least once before it ends, also
    // on a fast machine; a machine so slow that no report comes in two
    // minutes fails the test instead of hanging it.
    constexpr int kSecondAlbumPhotos = 20;
    FillAlbum(0, 1);
    FillAlbum(1, kSecondAlbumPhotos);
    FillAlbum(2, 1);
    std::atomic<int> done{0};
    production.OnDone = [&](TDovodAZI&) { ++done; };
    std::atomic<bool> secondStarted{false};
    production.OnAlbumProgress = [&](TDovodAZI&, int album, int percent) {
        if (album == 1 && percent > 0 && percent < 100) secondStarted = true;
    };
    production.RunMode = 1;
    production.Resume();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // The loop also ends when the run finished before any report, so such a run fails the assert
    // at once instead of waiting two minutes.
    while (!secondStarted && done == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(secondStarted) << "no progress of the second album was reported while it ran";
    production.Cancel();
    production.WaitUntilIdle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(production.LastRunSucceeded());
    // The first album is whole, 315 frames, because the cancel came after it ended.
    EXPECT_EQ(ProbeFile(work.filePath("album0.mpg")).videoFrames, 315);
    const int cut = ProbeFile(work.filePath("album1.mpg")).videoFrames;
    EXPECT_GT(cut, 0);
    // 20 × 150 + 150 + 15 is 3165, the full length by the same pattern as the first test, so a cut
    // album is strictly shorter.
    EXPECT_LT(cut, kSecondAlbumPhotos * 5 * 30 + 5 * 30 + 15);
    EXPECT_FALSE(QFile::exists(work.filePath("album2.mpg")));

    // The next run starts clean.
    production.OnAlbumProgress = nullptr;
    // Emptying the long album makes the clean rerun short.
    production.Albums[1].ClearContents();
    production.Resume();
    production.WaitUntilIdle();
    // The new run resets the cancel flag left by the cancelled one.
    EXPECT_FALSE(production.Cancelled);
    EXPECT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();
    EXPECT_EQ(done, 2);
}

// A cancel that comes right after Resume, before the thread has picked the
// run up, belongs to that run.
TEST_F(ProductionThreadTest, CancelRightAfterResumeCancelsThatRun) {
    FillAlbum(0, 3);
    production.RunMode = 1;
    production.Resume();
    production.Cancel();
    production.WaitUntilIdle();
    EXPECT_TRUE(production.Cancelled);
    EXPECT_EQ(production.LastRunError(), "The run was cancelled.");
    // Under 30 frames means the cancel stopped the album within about the first second of video.
    EXPECT_LT(ProbeFile(work.filePath("album0.mpg")).videoFrames, 30);
}

// The production thread, and so every thread and tool it starts, runs at the
// desktop's normal priority.
TEST_F(ProductionThreadTest, RunsAtTheNormalPriority) {
    // Starts at -1 so a run whose OnDone never fired cannot pass as SCHED_OTHER.
    int policy = -1;
    production.OnDone = [&](TDovodAZI&) {
        sched_param param{};
        pthread_getschedparam(pthread_self(), &policy, &param);
    };
    // Mode 7 runs no stage, so the callback comes quickly.
    production.RunMode = 7;
    production.Resume();
    production.WaitUntilIdle();
    EXPECT_EQ(policy, SCHED_OTHER);
}

TEST_F(ProductionThreadTest, OtherRunModesRunNoStage) {
    FillAlbum(0, 1);
    std::atomic<int> done{0};
    production.OnDone = [&](TDovodAZI&) { ++done; };
    production.RunMode = 7;
    production.Resume();
    production.WaitUntilIdle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(QFile::exists(work.filePath("album0.mpg")));
}

TEST(ProductionThread, DestructionWhileIdleOrRunningEnds) {
    { TDovodAZI idle; }
    QTemporaryDir work;
    TDovodAZI running;
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::red);
    photo.save(work.filePath("p.png"));
    for (int i = 0; i < 20; ++i)
        running.Albums[0].AddPhoto(work.filePath("p.png"), 5);
    running.SetWorkFolder(work.path());
    running.RunMode = 1;
    running.Resume();
    // The pause lets the thread pick the run up, so destruction below really happens mid-run.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(running.Busy);
    // Leaving the scope destroys it mid-run; it must cancel and join.
}

TEST(ProductionThread, FolderProgressCreepsThenCountsUpToTheEnd) {
    std::vector<int> reports;
    std::mutex mutex;
    {
        TDVDFolderPress press(
            [&](int percent) {
                std::lock_guard lock(mutex);
                reports.push_back(percent);
            },
            5);
        // The press reports for about 60 ms, then Stop makes it count up and finish; leaving the
        // block destroys it before the reports are read.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        press.Stop();
    }
    // With 102 reports: one creeping 0, then 1 to 100, then a final repeated 100, the smallest
    // sequence the checks below accept.
    ASSERT_GE(reports.size(), 102u);
    const size_t tail = reports.size() - 101;
    for (size_t i = 0; i < tail; ++i)
        EXPECT_EQ(reports[i], 0) << i; // 0.1 + 0.01 per tick stays below 1
    for (int value = 1; value <= 100; ++value)
        EXPECT_EQ(reports[tail - 1 + value], value);
    EXPECT_EQ(reports.back(), 100);
    // The loop above already sets reports[size-2] to 100; this and back() check the end is
    // reported twice.
    EXPECT_EQ(reports[reports.size() - 2], 100);
}
