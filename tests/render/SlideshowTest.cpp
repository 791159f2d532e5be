#include "core/EffectCodes.h"
#include "media/AudioLibrary.h"
#include "render/EncoderMusicList.h"
#include "render/SlideFrameSource.h"
#include "render/SlideTransitions.h"
#include "render/TSlideshow.h"
#include "render/TransitionEffects.h"
#include "support/RunProgram.h"
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace {

const QSize kSmall(64, 48);

class SlideshowTest : public ::testing::Test {
protected:
    // A photo of one flat grey level, so every frame can be read as one value.
    QString FlatPhoto(const QString& name, int level, QSize size = kSmall) {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(qRgb(level, level, level));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(photo.save(path));
        return path;
    }

    SlideFrameSource::Input Album(const QStringList& photos, int photo, int trans, int rate) {
        SlideFrameSource::Input input;
        for (const QString& path : photos)
            input.slides.push_back({.Path = path});
        input.photoDuration = photo;
        input.transDuration = trans;
        input.frameRate = rate;
        input.frameSize = kSmall;
        input.cutting = 0;
        input.amplitude = 50;
        return input;
    }

    // The grey level of every frame the source gives (-1 when a frame is not flat).
    std::vector<int> Levels(SlideFrameSource& source) {
        std::vector<int> levels;
        QImage frame;
        while (source.NextFrame(frame)) {
            const int level = qRed(frame.pixel(0, 0));
            const bool flat = frame.pixel(kSmall.width() - 1, kSmall.height() - 1) == frame.pixel(0, 0) &&
                              frame.pixel(kSmall.width() / 2, kSmall.height() / 2) == frame.pixel(0, 0);
            levels.push_back(flat ? level : -1);
        }
        return levels;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SlideshowTest, OnePhotoTimelineFrameByFrame) {
    SlideFrameSource source(Album({"0", FlatPhoto("white.png", 255), "0"}, 3, 2, 30));
    EXPECT_EQ(source.FrameCount(), 315);
    const std::vector<int> levels = Levels(source);
    ASSERT_EQ(levels.size(), 315u);
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(levels[k], 0) << k; // leading blank
    for (int j = 0; j < 60; ++j)
        EXPECT_EQ(levels[15 + j], j * 255 / 60) << j; // fade in
    for (int k = 75; k < 165; ++k)
        EXPECT_EQ(levels[k], 255) << k; // the photo alone
    for (int j = 0; j < 60; ++j)
        EXPECT_EQ(levels[165 + j], 255 - j * 255 / 60) << j; // fade out
    for (int k = 225; k < 315; ++k)
        EXPECT_EQ(levels[k], 0) << k; // trailing blank
    EXPECT_TRUE(source.AtEnd());
}

TEST_F(SlideshowTest, LeadingBlankLastsHalfASecond) {
    SlideFrameSource source(Album({"0", FlatPhoto("white.png", 255), "0"}, 3, 2, 25));
    EXPECT_EQ(source.FrameCount(), 262);
    const std::vector<int> levels = Levels(source);
    ASSERT_EQ(levels.size(), 262u);
    EXPECT_EQ(levels[11], 0);
    EXPECT_EQ(levels[12], 0); // first frame of the fade
    EXPECT_EQ(levels[13], 255 / 50);
}

TEST_F(SlideshowTest, NoTransitionTimeCutsBetweenSlides) {
    SlideFrameSource source(
        Album({"0", FlatPhoto("white.png", 255), FlatPhoto("grey.png", 100), "0"}, 1, 0, 10));
    EXPECT_EQ(source.FrameCount(), 35);
    std::vector<int> expected(5, 0);
    expected.insert(expected.end(), 10, 255);
    expected.insert(expected.end(), 10, 100);
    expected.insert(expected.end(), 10, 0);
    EXPECT_EQ(Levels(source), expected);
}

TEST_F(SlideshowTest, MissingPhotoBetweenTwoGoodOnesIsSkipped) {
    SlideFrameSource source(Album(
        {"0", FlatPhoto("white.png", 255), dir.filePath("missing.jpg"), FlatPhoto("grey.png", 100), "0"}, 1,
        1, 10));
    EXPECT_EQ(source.FrameCount(), 85); // still counts the missing slide
    const std::vector<int> levels = Levels(source);
    ASSERT_EQ(levels.size(), 65u);
    // After the white slide's own frames the grey one fades in from white.
    EXPECT_EQ(levels[24], 255);
    for (int j = 0; j < 10; ++j) {
        const int a = j * 255 / 10;
        EXPECT_EQ(levels[25 + j], (a * 100 + (255 - a) * 255) / 255) << j;
    }
    EXPECT_EQ(levels[35], 100);
    EXPECT_EQ(source.SkippedPhotos(), QStringList{dir.filePath("missing.jpg")});
}

// A photo with its own display time stays longer; one with its own
// transition comes in over its own time and in its own way. Chapters and the
// frame count follow.
TEST_F(SlideshowTest, PhotosWithTheirOwnTimesAndTransitions) {
    SlideFrameSource::Input input =
        Album({"0", FlatPhoto("white.png", 255), FlatPhoto("grey.png", 100), "0"}, 1, 1, 10);
    input.slides[1].Times.display = 2;
    input.slides[2].Times.transition = 2;
    input.slides[2].Transition = int(TransitionKind::DipToBlack);
    // 5 leading + white (10 fade, 20 own) + grey (20 fade, 10 own) + trailing (10 fade, 10 own).
    EXPECT_EQ(SlideFrameSource::FrameCount(input), 85);
    EXPECT_EQ(SlideFrameSource::ChapterFrames(input), (std::vector<qint64>{0, 35}));
    SlideFrameSource source(input);
    EXPECT_EQ(source.FrameCount(), 85);
    const std::vector<int> levels = Levels(source);
    ASSERT_EQ(levels.size(), 85u);
    EXPECT_EQ(levels[34], 255); // the white photo's last own frame
    EXPECT_EQ(levels[35], 255); // the dip starts from white ...
    EXPECT_EQ(levels[45], 0);   // ... is black halfway ...
    EXPECT_GT(levels[50], 0);   // ... and rises to the grey photo
    EXPECT_LT(levels[50], 100);
    EXPECT_EQ(levels[55], 100);
    EXPECT_EQ(levels[64], 100);
    EXPECT_EQ(levels[84], 0);
}

// The custom camera move: the first frame of the slide shows it whole, and
// the frames after follow the eased way to the end frame.
TEST_F(SlideshowTest, CustomCameraMoveFollowsItsFrames) {
    QImage photo(kSmall, QImage::Format_RGB32);
    for (int y = 0; y < kSmall.height(); ++y)
        for (int x = 0; x < kSmall.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    const QString path = dir.filePath("coded.png");
    ASSERT_TRUE(photo.save(path));
    SlideFrameSource::Input input = Album({"0", path, "0"}, 2, 1, 10);
    input.slides[1].Effect = EffectCodes::kCustom;
    input.slides[1].Camera = {{0, 0, 1}, {0.5, 0.5, 0.5}};
    const auto compose = [&](const QString& file, QImage& target, const TAdjust&) {
        target = file == path ? photo : QImage(kSmall, QImage::Format_RGB32);
        if (file != path) target.fill(Qt::black);
        return true;
    };
    SlideFrameSource source(input, compose);
    std::vector<QImage> frames;
    QImage frame;
    while (source.NextFrame(frame))
        frames.push_back(frame.copy());
    ASSERT_EQ(frames.size(), 5u + 30 + 30);
    // The photo's motion lasts 10 + 20 + 10 frames from frame 5 on.
    const auto expected = [&](int k) {
        QImage drawn;
        RenderEffectFrame(photo, drawn, k, 0, EffectCodes::kCustom, 40, kSmall, 50, 1.0,
                          &input.slides[1].Camera);
        return drawn;
    };
    EXPECT_EQ(expected(0), photo);
    EXPECT_EQ(frames[5 + 10], expected(10)); // its own frames start after the fade in
    EXPECT_EQ(frames[5 + 20], expected(20));
    EXPECT_EQ(frames[5 + 29], expected(29));
    // Halfway (frame 20 of 41) the view is centred between the two frames'
    // centres, at the size between theirs by ratio.
    const QRectF middle =
        EffectGeometry(EffectCodes::kCustom, 20, 41, kSmall, 50, 1.0, &input.slides[1].Camera).rect;
    const double size = std::sqrt(0.5);
    EXPECT_NEAR(middle.width(), kSmall.width() / size, 1e-6);
    EXPECT_NEAR(-middle.x() / middle.width(), 0.625 - size / 2, 1e-9);
    EXPECT_NE(frames[5 + 20], frames[5 + 21]);
}

TEST_F(SlideshowTest, NextSlideIsComposedAheadOnAnotherThread) {
    std::atomic<int> composed{0};
    std::thread::id renderer = std::this_thread::get_id();
    std::atomic<bool> offThread{false};
    SlideFrameSource::Input input = Album({"0", "a", "b", "c", "0"}, 1, 1, 10);
    SlideFrameSource source(input, [&](const QString& path, QImage& target, const TAdjust&) {
        if (std::this_thread::get_id() != renderer) offThread = true;
        ++composed;
        target = QImage(kSmall, QImage::Format_RGB32);
        target.fill(path == "0" ? Qt::black : Qt::white);
        return true;
    });
    QImage frame;
    int frames = 0;
    while (source.NextFrame(frame))
        ++frames;
    EXPECT_EQ(frames, source.FrameCount());
    EXPECT_EQ(composed, 5);
    EXPECT_TRUE(offThread);
}

// A still slide's frames are the slide itself, handed on without being drawn
// again; a cross-fade between still slides blends them without redrawing.
// Frames held on (as the encoder's queue holds them) keep their pixels while
// later frames are made, moving and still alike.
TEST_F(SlideshowTest, StillSlidesAreHandedOnAndHeldFramesKeepTheirPixels) {
    const auto textured = [](const QString& path, QImage& target, const TAdjust&) {
        target = QImage(kSmall, QImage::Format_RGB32);
        const int seed = path == "0" ? 0 : path.at(0).unicode();
        for (int y = 0; y < kSmall.height(); ++y)
            for (int x = 0; x < kSmall.width(); ++x)
                target.setPixel(x, y,
                                qRgb((x * 4 + seed) % 256, (y * 5 + seed * 3) % 256, (x * y + seed) % 256));
        return true;
    };
    SlideFrameSource::Input input = Album({"0", "a", "b", "c", "d", "0"}, 1, 1, 10);
    input.slides[3].Effect = 1; // c pans; a, b and d stand still
    input.amplitude = 9;

    std::vector<QImage> held; // shallow copies, as a queue keeps them
    std::vector<QImage> copied;
    std::vector<const uchar*> pixels;
    SlideFrameSource holding(input, textured);
    QImage frame;
    while (holding.NextFrame(frame)) {
        held.push_back(frame);
        copied.push_back(frame.copy());
        pixels.push_back(frame.constBits());
    }
    ASSERT_EQ(qint64(held.size()), holding.FrameCount());
    for (size_t k = 0; k < held.size(); ++k)
        ASSERT_EQ(held[k], copied[k]) << "frame " << k << " was painted over later";

    // Slide a: frames 5-14 fade in from the blank, 15-24 show it alone.
    QImage a;
    textured("a", a, TAdjust());
    for (int k = 15; k < 25; ++k) {
        EXPECT_EQ(held[k], a) << k;
        EXPECT_EQ(pixels[k], pixels[15]) << "frame " << k << " was drawn again";
    }
    // From a to b (frames 25-34), both still: the exact blend of the two.
    QImage b, blend;
    textured("b", b, TAdjust());
    CrossFade(b, a, blend, 3 * 255 / 10);
    EXPECT_EQ(held[28], blend);
    // The pan of c moves every frame.
    for (int k = 46; k < 55; ++k)
        EXPECT_NE(held[k], held[k - 1]) << k;
}

// A reader that holds the last few frames, as the encoder's queue does: the
// frames it has let go of are drawn over again rather than new pictures
// being made for every frame, and those it still holds keep their pixels.
TEST_F(SlideshowTest, FramesReleasedByTheReaderAreReused) {
    SlideFrameSource::Input input = Album({"0", "a", "b", "0"}, 2, 1, 10);
    input.slides[1].Effect = 5; // a zoom and a pan: every frame drawn
    input.slides[2].Effect = 1;
    SlideFrameSource source(input, [](const QString& path, QImage& target, const TAdjust&) {
        target = QImage(kSmall, QImage::Format_RGB32);
        for (int y = 0; y < kSmall.height(); ++y)
            for (int x = 0; x < kSmall.width(); ++x)
                target.setPixel(x, y, qRgb(x * 4, y * 5, path == "a" ? 40 : path == "b" ? 200 : 0));
        return true;
    });
    constexpr size_t kHeld = 8;
    std::deque<std::pair<QImage, QImage>> held; // the frame and a copy made when it came
    std::set<qint64> pictures; // the serial number of each picture (the cache key's upper half)
    QImage frame;
    int frames = 0;
    while (source.NextFrame(frame)) {
        ++frames;
        pictures.insert(frame.cacheKey() >> 32);
        held.emplace_back(frame, frame.copy());
        if (held.size() > kHeld) {
            ASSERT_EQ(held.front().first, held.front().second) << "a held frame was drawn over";
            held.pop_front();
        }
    }
    for (const auto& [kept, copy] : held)
        EXPECT_EQ(kept, copy);
    EXPECT_EQ(frames, 95);
    EXPECT_LE(pictures.size(), kHeld + 6) << "a new picture for every frame";
}

TEST(EncoderMusicList, Rules) {
    QTemporaryDir dir;
    auto touch = [&](const QString& name) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        return dir.filePath(name);
    };
    const QString four = touch("four.mp3"), ten = touch("ten.ogg"), five = touch("five.wav");
    const QString missing = dir.filePath("missing.mp3");
    const QString blank = "/data/Music/blank.mp3";
    auto length = [&](const QString& path) {
        return path == four ? 4 : path == ten ? 10 : path == five ? 5 : 0;
    };
    struct Case {
        const char* name;
        QStringList musics;
        bool loop;
        qint64 seconds;
        QStringList expected;
    };
    // A file that follows one of 6 s or more adds its length less the two
    // seconds it overlaps that one in a cross-fade.
    const Case cases[] = {
        {"4 s song looped past 15 s", {four}, true, 15, {four, four, four, four}},
        {"10 + 5 (13 with the overlap) needs a second pass", {ten, five}, true, 15, {ten, five, ten}},
        {"10 + 5 reaches 13 after one pass", {ten, five}, true, 13, {ten, five}},
        {"missing entries skipped while looping", {missing, four}, true, 7, {four, four}},
        {"no file exists, looping", {missing}, true, 15, {blank}},
        {"empty list, looping", {}, true, 15, {blank}},
        {"without loop every existing file once", {ten, missing, five, ten}, false, 100, {ten, five, ten}},
        {"without loop and no file", {missing}, false, 15, {blank}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncoderMusicList::Build(c.musics, c.loop, c.seconds, blank, length), c.expected) << c.name;

    // Played once: 10 + 5 overlap by two seconds; 4 s is too short to cross-fade into the next.
    EXPECT_EQ(EncoderMusicList::PlayedSeconds({ten, missing, five}, length), 13);
    EXPECT_EQ(EncoderMusicList::PlayedSeconds({four, ten, ten}, length), 4 + 10 + 8);
    EXPECT_EQ(EncoderMusicList::PlayedSeconds({missing}, length), 0);

    // Files that exist but have no length cannot be looped for ever.
    const QString silent = touch("silent.mp3");
    EXPECT_EQ(EncoderMusicList::Build({silent}, true, 15, blank, length), (QStringList{silent, blank}));
}

namespace {

// An album slideshow writing an MPEG file of small photos.
class SlideshowRunTest : public SlideshowTest {
protected:
    void SetUpShow(TSlideshow& show, int photos) {
        QStringList paths{"0"};
        for (int i = 0; i < photos; ++i)
            paths.append(FlatPhoto(QString("p%1.png").arg(i), 40 * i, {320, 240}));
        paths.append("0");
        show.Slides.clear();
        for (int i = 0; i < paths.size(); ++i)
            show.Slides.push_back({.Path = paths[i], .Effect = i % 21});
        show.PhotoDuration = 3;
        show.TransDuration = 2;
        show.OutputFile = dir.filePath("album.mpg");
        show.BlankMusicFile = QUENDRA_DATA "/Music/blank.mp3";
    }
};

int ProbeFrames(const QString& path) {
    const ToolResult probe = RunProgram({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                                         "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", path});
    return QString::fromUtf8(probe.output).split(',').front().trimmed().toInt();
}

} // namespace

TEST_F(SlideshowRunTest, SynchronousEncodeWritesEveryFrame) {
    TSlideshow show;
    SetUpShow(show, 1);
    show.Async = false;
    std::atomic<int> hundreds{0};
    show.OnProcess = [&](TSlideshow&, qint64, int percent) { hundreds += percent == 100; };
    show.Start();
    const EncoderResult result = show.Result();
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.frames, 315);
    EXPECT_EQ(show.FrameIndex(), 315);
    EXPECT_EQ(hundreds, 0); // the final 100 is the caller's in synchronous use
    EXPECT_EQ(ProbeFrames(show.OutputFile), 315);
}

TEST_F(SlideshowRunTest, CancelIsAnsweredWithAbort) {
    TSlideshow show;
    SetUpShow(show, 4);
    std::atomic<int> ends{0};
    show.OnEndOne = [&](TSlideshow&) { ++ends; };
    show.Start();
    while (show.FrameIndex() < 40)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    show.Stop();
    const EncoderResult result = show.Result();
    EXPECT_TRUE(result.aborted);
    EXPECT_FALSE(result.ok);
    EXPECT_LT(result.frames, show.FrameCount());
    EXPECT_EQ(ends, 1);
    const int written = ProbeFrames(show.OutputFile);
    EXPECT_GT(written, 0); // cut short but readable
    EXPECT_LT(written, show.FrameCount());
}

TEST_F(SlideshowRunTest, PauseHoldsTheRendererButNotThePainter) {
    TSlideshow show;
    SetUpShow(show, 2);
    show.OnScreen = true;
    show.Width = 160;
    show.Height = 120;
    show.FrameRate = 50;
    show.Musics.clear();
    std::atomic<int> repaints{0};
    show.OnRepaint = [&](TSlideshow&) { ++repaints; };
    show.Start();
    while (repaints < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    show.SetPause(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const qint64 held = show.FrameIndex();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(show.Picture().size(), QSize(160, 120)); // the painter never waits for the renderer
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(show.FrameIndex(), held);
    show.SetPause(false);
    while (show.FrameIndex() < held + 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    show.Stop();
    EXPECT_GT(show.FrameIndex(), held);
}
