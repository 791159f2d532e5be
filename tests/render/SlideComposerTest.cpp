/*
 * Tests slide composition: FitSlide's placement arithmetic, then ComposeSlide and ComposeFrame on
 * real picture files over a background given in Windows 0x00BBGGRR order, and the colour
 * conversions. Note the argument orders: ComposeSlide takes height then width (480, 640),
 * ComposeFrame width, height, then margin. Pixel checks sit one pixel either side of the fitted
 * rectangle FitSlide gives for the same inputs.
 */
#include "render/SlideComposer.h"
#include "RenderTestSupport.h"
#include "render/WindowsColor.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

using namespace RenderTest;

namespace {

struct FitCase {
    QSize photo;
    int rotate;
    int margin;
    QRect expected;
};

TEST(SlideComposerTest, FitsWithTheMarginOnTheLimitingSide) {
    // Worked case: 1600 x 1200 in 640 x 480 with margin 20 is width-limited, so width 620, height
    // 620 * 1200 / 1600 = 465, x = 10 and y = (480 - 465) / 2 = 7. For 700 x 600 the ratio is
    // below 4:3, so height 460, width 536 and x = 52. Rotations 1 and 3 swap the photo's sides; 2
    // does not.
    const FitCase cases[] = {
        {{1600, 1200}, 0, 20, {10, 7, 620, 465}},
        {{1200, 1600}, 0, 20, {147, 10, 345, 460}},
        {{2000, 1000}, 0, 20, {10, 85, 620, 310}},
        {{3000, 1000}, 0, -100, {-50, 117, 740, 246}},
        {{4000, 3000}, 1, 20, {147, 10, 345, 460}},
        {{4000, 3000}, 3, 20, {147, 10, 345, 460}},
        {{4000, 3000}, 2, 20, {10, 7, 620, 465}},
        {{700, 600}, 0, 20, {52, 10, 536, 460}}, // landscape too high: fitted to the height
        {{640, 480}, 0, 0, {0, 0, 640, 480}},
        {{480, 480}, 0, 20, {90, 10, 460, 460}}, // square counts as portrait
        // A margin beyond minus the picture's larger side crops as much as that.
        {{1600, 1200}, 0, -640, {-426, -320, 1493, 1120}},
        {{1600, 1200}, 0, -12000, {-426, -320, 1493, 1120}},
        {{1600, 1200}, 0, INT32_MIN, {-426, -320, 1493, 1120}},
    };
    // The last three rows expect the same rectangle, so any margin from -640 down to INT32_MIN
    // must give one result without overflowing.
    for (const FitCase& fit : cases)
        EXPECT_EQ(FitSlide(fit.photo, fit.rotate, 640, 480, fit.margin), fit.expected)
            << fit.photo.width() << "x" << fit.photo.height() << " rotate " << fit.rotate;
    // Portrait too wide for a narrow picture: fitted to the width.
    EXPECT_EQ(FitSlide({300, 400}, 0, 200, 480, 20), QRect(10, 120, 180, 240));
}

class ComposeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Save(const QString& name, QSize size, const char* format = "PNG") {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(QuadrantPicture(size.width(), size.height()).save(path, format, 92));
        return path;
    }
    QTemporaryDir dir_;
};

// The background is given with red in the low byte; kBackRgb is the same colour as a QRgb.
const int32_t kBack = 0x00336699; // 0x00BBGGRR: red 0x99, green 0x66, blue 0x33
const QRgb kBackRgb = qRgb(0x99, 0x66, 0x33);

TEST_F(ComposeTest, PhotoIsResampledAndCentredOnTheBackground) {
    const QString path = Save("photo.png", {1600, 1200});
    QImage slide;
    ASSERT_TRUE(ComposeSlide(path, slide, kBack, 20, TAdjust(), 480, 640));
    ASSERT_EQ(slide.size(), QSize(640, 480));
    EXPECT_EQ(slide.format(), QImage::Format_RGB32);
    // The fitted rectangle for these inputs is {10, 7, 620, 465}; (9,100), (100,6) and (630,472)
    // lie just outside it and must be background.
    EXPECT_EQ(slide.pixel(9, 100), kBackRgb);
    EXPECT_EQ(slide.pixel(100, 6), kBackRgb);
    EXPECT_EQ(slide.pixel(630, 472), kBackRgb);
    EXPECT_LE(ChannelDistance(slide.pixel(11, 8), kTopLeft), 4);
    EXPECT_LE(ChannelDistance(slide.pixel(628, 470), kBottomRight), 4);
}

TEST_F(ComposeTest, NegativeMarginCropsAtTheEdges) {
    const QString path = Save("panorama.png", {3000, 1000});
    QImage slide;
    ASSERT_TRUE(ComposeSlide(path, slide, kBack, -100, TAdjust(), 480, 640));
    // With margin -100 the picture spans x -50 to 689 and y 117 to 362, so column 0 is photo at
    // rows 130 and 350 but background at 116 and 363.
    EXPECT_LE(ChannelDistance(slide.pixel(0, 130), kTopLeft), 4);
    EXPECT_LE(ChannelDistance(slide.pixel(639, 350), kBottomRight), 4);
    EXPECT_EQ(slide.pixel(0, 116), kBackRgb);
    EXPECT_EQ(slide.pixel(0, 363), kBackRgb);
}

// A large JPEG turned a quarter: fitted as a portrait, decoded at a reduced
// scale and turned after resampling.
TEST_F(ComposeTest, RotatedJpegFitsAsAPortrait) {
    const QString path = Save("big.jpg", {4000, 3000}, "JPEG");
    TAdjust adjust;
    adjust.Rotate = 1;
    QImage slide;
    ASSERT_TRUE(ComposeSlide(path, slide, kBack, 20, adjust, 480, 640));
    // A 4000 x 3000 photo turned a quarter fits as {147, 10, 345, 460}; columns 146 and 492 fall
    // just outside it.
    EXPECT_EQ(slide.pixel(146, 240), kBackRgb);
    EXPECT_EQ(slide.pixel(492, 240), kBackRgb);
    EXPECT_LE(ChannelDistance(slide.pixel(150, 14), kTopRight), 12);    // former top-right
    EXPECT_LE(ChannelDistance(slide.pixel(488, 466), kBottomLeft), 12); // former bottom-left
}

TEST_F(ComposeTest, AdjustmentsApplyToTheResampledPhoto) {
    const QString path = Save("photo.png", {1600, 1200});
    TAdjust adjust;
    adjust.Flip = 1;
    adjust.Brightness = 255;
    QImage slide;
    ASSERT_TRUE(ComposeSlide(path, slide, kBack, 20, adjust, 480, 640));
    // Brightness 255 is expected to drive every photo pixel to white, whatever the flip did.
    EXPECT_EQ(slide.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(slide.pixel(5, 5), kBackRgb); // the background is not adjusted
}

TEST_F(ComposeTest, BlankSlideIsTheBackgroundWhateverTheRecord) {
    TAdjust adjust;
    adjust.Rotate = 1;
    adjust.Brightness = 50;
    adjust.Texts[0].Caption = "ignored";
    QImage slide;
    // The path "0" marks a blank slide, which is expected to ignore rotation, brightness and text.
    ASSERT_TRUE(ComposeSlide("0", slide, kBack, 20, adjust, 48, 64));
    QImage expected(64, 48, QImage::Format_RGB32);
    expected.fill(kBackRgb);
    EXPECT_EQ(slide, expected);
}

// Compares whole images: margins below -640 must crop exactly as -640 does.
TEST_F(ComposeTest, HugeNegativeMarginCropsAsMuchAsMinusTheLargerSide) {
    const QString path = Save("photo.png", {1600, 1200});
    QImage largest, huge;
    ASSERT_TRUE(ComposeSlide(path, largest, kBack, -640, TAdjust(), 480, 640));
    for (int margin : {-12000, INT32_MIN}) {
        ASSERT_TRUE(ComposeSlide(path, huge, kBack, margin, TAdjust(), 480, 640)) << margin;
        EXPECT_EQ(huge, largest) << margin;
    }
}

TEST_F(ComposeTest, FailuresLeaveTheTargetUntouched) {
    ASSERT_TRUE(WriteFile(dir_.filePath("notes.jpg"), "not a picture at all"));
    QDir(dir_.path()).mkdir("folder.png");
    const QString good = Save("photo.png", {160, 120});
    const QImage sentinel = QuadrantPicture(5, 5);
    struct BadCase {
        QString path;
        int width, height, margin;
    };
    // The last case has a width of 0, so a valid picture must still fail on the slide size.
    const BadCase cases[] = {
        {dir_.filePath("missing.jpg"), 640, 480, 20},
        {dir_.filePath("notes.jpg"), 640, 480, 20},
        {dir_.filePath("folder.png"), 640, 480, 20},
        {good, 0, 480, 20},
    };
    for (const BadCase& bad : cases) {
        QImage target = sentinel;
        QString error;
        EXPECT_FALSE(
            ComposeSlide(bad.path, target, kBack, bad.margin, TAdjust(), bad.height, bad.width, &error))
            << qPrintable(bad.path);
        EXPECT_EQ(target, sentinel);
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(ComposeTest, FrameAddsTheTextsAndSlideDoesNot) {
    const QString path = Save("photo.png", {160, 120});
    TAdjust adjust;
    adjust.Texts[0].Caption = "Hello";
    adjust.Texts[0].FName = "Liberation Sans";
    adjust.Texts[0].X = adjust.Texts[0].Y = 0;
    QImage slide, frame, halfFrame;
    // ComposeSlide takes 240, 320 (height, width) and ComposeFrame 320, 240 (width, height), so
    // all three images are 320 x 240.
    ASSERT_TRUE(ComposeSlide(path, slide, kBack, 20, adjust, 240, 320));
    ASSERT_TRUE(ComposeFrame(path, frame, kBack, false, adjust, 320, 240, 20));
    ASSERT_TRUE(ComposeFrame(path, halfFrame, kBack, true, adjust, 320, 240, 20));
    EXPECT_NE(frame, slide);
    EXPECT_NE(halfFrame, frame);
    // The text is placed at 0, 0, so rows from 100 down must match the slide exactly.
    EXPECT_EQ(frame.copy(0, 100, 320, 140), slide.copy(0, 100, 320, 140)); // text only at the top
}

TEST_F(ComposeTest, ComposingFromSeveralThreadsGivesTheSameSlides) {
    const QString paths[] = {Save("a.jpg", {1200, 900}, "JPEG"), Save("b.png", {900, 1200}),
                             Save("c.tif", {300, 200}, "TIFF"), Save("d.bmp", {640, 480}, "BMP")};
    QImage expected[4], parallel[4];
    // The single-threaded results are the reference the parallel run must equal.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(ComposeSlide(paths[i], expected[i], kBack, 20, TAdjust(), 480, 640));
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] { ComposeSlide(paths[i], parallel[i], kBack, 20, TAdjust(), 480, 640); });
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(parallel[i], expected[i]) << i;
}

TEST(WindowsColorTest, RedIsTheLowByte) {
    // 0x00FFFF sets the low two bytes, red and green, giving yellow.
    EXPECT_EQ(WindowsColorToRgb(0x00FFFF), qRgb(255, 255, 0));
    // The top byte 0xFF is ignored: only the low three bytes give blue, green and red.
    EXPECT_EQ(WindowsColorToRgb(int32_t(0xFF102030)), qRgb(0x30, 0x20, 0x10));
    EXPECT_EQ(WindowsColorToQColor(0x0000FF, 128), QColor(255, 0, 0, 128));
    EXPECT_EQ(RgbToWindowsColor(qRgb(0x30, 0x20, 0x10)), 0x102030);
}

} // namespace
