/*
 * Checks ApplyAdjustments, which changes a picture's colours and turns and mirrors it according to
 * a TAdjust record. It also checks the side-file helpers that store that record in an .ini file
 * beside the picture. Colour steps are traced on one-pixel pictures through Adjusted. Contrast,
 * which spreads each channel about its mean, is traced on small hand-filled pictures. Turns and
 * mirrors are checked against QuadrantPicture's corners and against Qt's own transform. The
 * side-file tests write into temporary folders and cover the round trip, the key layout, partial
 * and missing files, bad values and failed writes.
 */
#include "render/Adjustments.h"
#include "RenderTestSupport.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

using namespace RenderTest;

namespace {

QImage OnePixel(QRgb colour) {
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Returns the adjusted pixel without its alpha byte, so only red, green and blue are compared.
QRgb Adjusted(QRgb colour, const TAdjust& adjust) {
    QImage picture = OnePixel(colour);
    ApplyAdjustments(picture, adjust);
    return picture.pixel(0, 0) & 0xFFFFFF;
}

// Starts from a default-constructed record, which the neutral test shows leaves pictures
// unchanged, and lets a lambda set only the fields a case needs.
TAdjust With(std::function<void(TAdjust&)> set) {
    TAdjust adjust;
    set(adjust);
    return adjust;
}

struct ColourCase {
    const char* name;
    TAdjust adjust;
    QRgb before;
    QRgb after;
};

// Brightness adds to every channel and clamps to 0..255: 200 + 100 stops at 255, and 10 - 50 at 0.
// The gamma cases fit an exponent of 10 / Gamma on the 0..255 scale: 255 × (64 / 255)^(1/2) ≈ 128,
// and 255 × (128 / 255)^2 ≈ 64. Red, Green and Blue each add to one channel, clamped the same way.
// Even INT32_MAX and INT32_MIN clamp rather than wrap. In the chain, 50 + 14 = 64, gamma 20 lifts
// it to 128, and Blue adds 1.
TEST(AdjustmentsTest, ColourStepsOnSinglePixels) {
    const ColourCase cases[] = {
        {"brightness 100", With([](TAdjust& a) { a.Brightness = 100; }), qRgb(200, 10, 0),
         qRgb(255, 110, 100)},
        {"brightness -50", With([](TAdjust& a) { a.Brightness = -50; }), qRgb(200, 10, 60), qRgb(150, 0, 10)},
        {"gamma 20", With([](TAdjust& a) { a.Gamma = 20; }), qRgb(64, 0, 255), qRgb(128, 0, 255)},
        {"gamma 5", With([](TAdjust& a) { a.Gamma = 5; }), qRgb(128, 0, 255), qRgb(64, 0, 255)},
        {"balance", With([](TAdjust& a) { a.Red = 10, a.Green = -20, a.Blue = 300; }), qRgb(250, 10, 0),
         qRgb(255, 0, 255)},
        {"huge values clamp", With([](TAdjust& a) { a.Brightness = INT32_MAX, a.Red = INT32_MIN; }),
         qRgb(1, 2, 3), qRgb(0, 255, 255)},
        {"gamma 0 is skipped", With([](TAdjust& a) { a.Gamma = 0; }), qRgb(64, 1, 2), qRgb(64, 1, 2)},
        // Gamma works on the brightened value, balance on the result.
        {"chain", With([](TAdjust& a) { a.Brightness = 14, a.Gamma = 20, a.Blue = 1; }), qRgb(50, 50, 50),
         qRgb(128, 128, 129)},
    };
    for (const ColourCase& c : cases)
        EXPECT_EQ(Adjusted(c.before, c.adjust), c.after & 0xFFFFFF) << c.name;
}

// ApplyAdjustments does not draw captions in Texts. So a default record with one caption must
// leave the picture equal to the copy taken before.
TEST(AdjustmentsTest, NeutralRecordLeavesThePictureBitForBit) {
    QImage picture = QuadrantPicture(64, 48);
    const QImage before = picture;
    TAdjust adjust;
    adjust.Texts[0].Caption = "texts are not drawn here";
    ApplyAdjustments(picture, adjust);
    EXPECT_EQ(picture, before);
}

// A picture whose red mean is 100: one row of 0 and 200 alternating.
QImage RedMean100() {
    // Both red rows average 100: 110 + 80 + 10 + 200 = 400 and 4 × 100, over 4 pixels each. Green
    // is 20 × x, and blue is a constant 50.
    QImage picture(4, 2, QImage::Format_RGB32);
    const int reds[2][4] = {{110, 80, 10, 200}, {100, 100, 100, 100}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, qRgb(reds[y][x], 20 * x, 50));
    return picture;
}

// Contrast 100 multiplies each channel's distance from its mean by 11. Red 110 becomes 100 + 10 ×
// 11 = 210, red 80 falls to 100 - 220 and clamps to 0, and red 100, on the mean, stays.
TEST(AdjustmentsTest, ContrastSpreadsAroundTheChannelMeans) {
    QImage picture = RedMean100();
    ApplyAdjustments(picture, With([](TAdjust& a) { a.Contrast = 100; }));
    EXPECT_EQ(qRed(picture.pixel(0, 0)), 210);
    EXPECT_EQ(qRed(picture.pixel(1, 0)), 0);
    EXPECT_EQ(qRed(picture.pixel(0, 1)), 100);
    // Green mean: row sums 120 / 4 = 30 each; blue stays on its mean.
    EXPECT_EQ(qGreen(picture.pixel(2, 0)), 30 + (40 - 30) * 11);
    EXPECT_EQ(qBlue(picture.pixel(3, 0)), 50);
}

// Contrast -100 flattens each channel to its mean. Means are taken per row with integer division
// and then combined: green rows 90 and 120 give 105, and blue rows sum to 0 + 127 + 255 = 382,
// giving 127. Every pixel becomes (0, 105, 127).
TEST(AdjustmentsTest, ContrastMinus100GivesTheMeanColourWithTruncatedRowMeans) {
    QImage picture(3, 2, QImage::Format_RGB32);
    // Red rows 0,0,1 and 0,0,2: row means 0 and 0, picture mean 0, though
    // the exact mean would be 0.5.
    const int reds[2][3] = {{0, 0, 1}, {0, 0, 2}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.setPixel(x, y, qRgb(reds[y][x], 90 + 30 * y, 255 * x / 2));
    ApplyAdjustments(picture, With([](TAdjust& a) { a.Contrast = -100; }));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(picture.pixel(x, y) & 0xFFFFFF, qRgb(0, 105, 127) & 0xFFFFFF);
}

// The factor is scaled so 65536 stands for 1, making 32768 a factor of 0.5. So 0 moves to 100 -
// 100 × 0.5 = 50, and 200 to 150.
TEST(AdjustmentsTest, ContrastFactorForNegativeValuesUsesTheSquareRoot) {
    // c = -25: F = 65536 x (1 - 5 / 10) = 32768; mean of 0 and 200 is 100.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(200, 200, 200));
    ApplyAdjustments(picture, With([](TAdjust& a) { a.Contrast = -25; }));
    EXPECT_EQ(qRed(picture.pixel(0, 0)), 50);
    EXPECT_EQ(qRed(picture.pixel(1, 0)), 150);
}

// Rotate counts quarter turns counter-clockwise and swaps width and height when odd. Flip 1
// mirrors left to right and 2 top to bottom, after the turn: 1 / 1 puts the bottom-right corner at
// the top left. Rotate 7 with Flip 9 leaves the picture as it is.
TEST(AdjustmentsTest, RotationTurnsCounterClockwiseThenFlipMirrors) {
    const QImage source = QuadrantPicture(64, 48);
    struct TurnCase {
        int rotate, flip;
        QSize size;
        QRgb topLeft, topRight;
    };
    const TurnCase cases[] = {
        {1, 0, {48, 64}, kTopRight, kBottomRight},   {2, 0, {64, 48}, kBottomRight, kBottomLeft},
        {3, 0, {48, 64}, kBottomLeft, kTopLeft},     {0, 1, {64, 48}, kTopRight, kTopLeft},
        {0, 2, {64, 48}, kBottomLeft, kBottomRight}, {1, 1, {48, 64}, kBottomRight, kTopRight},
        {7, 9, {64, 48}, kTopLeft, kTopRight},
    };
    for (const TurnCase& turn : cases) {
        QImage picture = source;
        ApplyAdjustments(picture, With([&](TAdjust& a) { a.Rotate = turn.rotate, a.Flip = turn.flip; }));
        EXPECT_EQ(picture.size(), turn.size) << turn.rotate << "/" << turn.flip;
        EXPECT_EQ(picture.pixel(0, 0), turn.topLeft) << turn.rotate << "/" << turn.flip;
        EXPECT_EQ(picture.pixel(picture.width() - 1, 0), turn.topRight) << turn.rotate << "/" << turn.flip;
    }
}

// A 67 x 45 picture with a different colour at each pixel is compared whole against Qt's turned
// and mirrored result. This runs for both odd turns and each flip value, with and without colour
// steps. QTransform's negative angle turns counter-clockwise on screen.
TEST(AdjustmentsTest, QuarterTurnsWithColoursAndFlipsMatchQtsTurnAndMirror) {
    // Sizes that are not multiples of the turn's tiles, every pixel different.
    QImage source(67, 45, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb((x * 37 + y) % 256, (y * 53 + x * 3) % 256, (x * y) % 256));
    for (int rotate : {1, 3})
        for (int flip : {0, 1, 2})
            for (bool colours : {false, true}) {
                const auto set = [&](TAdjust& a) {
                    if (colours) a.Brightness = 9, a.Contrast = 15, a.Gamma = 13, a.Red = -4, a.Blue = 6;
                };
                QImage expected = source;
                ApplyAdjustments(expected, With(set));
                expected =
                    expected.transformed(QTransform().rotate(-90.0 * rotate)).mirrored(flip == 1, flip == 2);
                QImage picture = source;
                ApplyAdjustments(picture,
                                 With([&](TAdjust& a) { set(a), a.Rotate = rotate, a.Flip = flip; }));
                EXPECT_EQ(picture, expected) << rotate << " " << flip << " " << colours;
            }
}

// Only the file name's last dot is replaced. A dot in a folder name is ignored, and a name without
// one gets .ini appended.
TEST(AdjustmentsTest, SideFilePathReplacesTheExtension) {
    EXPECT_EQ(SideFilePath("/data/MenuBack/01.jpg"), "/data/MenuBack/01.ini");
    EXPECT_EQ(SideFilePath("/data/a.b/picture"), "/data/a.b/picture.ini");
    EXPECT_EQ(SideFilePath("/data/x.tar.png"), "/data/x.tar.ini");
}

// Sets every field away from its default, with texts 0 to 2 given non-ASCII captions, so a round
// trip that drops a field shows up.
TAdjust FullRecord() {
    TAdjust adjust;
    adjust.Rotate = 3, adjust.Flip = 1, adjust.Brightness = -7, adjust.Contrast = 12;
    adjust.Gamma = 25, adjust.Red = 1, adjust.Green = -2, adjust.Blue = 100;
    for (int i = 0; i < 3; ++i) {
        TText& text = adjust.Texts[i];
        text.Caption = QString("Caption %1 ÄÖ").arg(i);
        text.X = 10 * i - 5, text.Y = 20 * i, text.Trans = 128, text.Rotate = 90;
        text.bColor = 0x123456, text.bX = -1, text.bY = 3, text.FName = "Liberation Serif";
        text.FSize = 30 + i, text.FColor = -1, text.FStyle = 5;
    }
    return adjust;
}

// The record read back must equal the one written. The layout checks fix section and key names and
// their order, and that bColor 0x123456 is written as the decimal 1193046. Text sections run up to
// Text9, which is written with an empty caption and X -99.
TEST(AdjustmentsTest, SideFileRoundTripAndKeyLayout) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("back.jpg");
    const TAdjust written = FullRecord();
    QString error;
    ASSERT_TRUE(WriteSideFile(written, picture, &error)) << qPrintable(error);
    TAdjust read;
    ASSERT_TRUE(ReadSideFile(read, picture, &error)) << qPrintable(error);
    EXPECT_EQ(read, written);

    // Line ends are normalised so the checks hold whether the file uses CRLF or LF.
    const QString text = QString::fromUtf8(ReadFile(dir.filePath("back.ini"))).replace("\r\n", "\n");
    EXPECT_TRUE(text.startsWith("[Adjust]\nRotate=3\nFlip=1\nBrightness=-7\nContrast=12\nGamma=25\nRed=1\n"))
        << qPrintable(text);
    EXPECT_TRUE(text.contains("[Text0]\nTextCaption=Caption 0 ÄÖ\nTextX=-5\nTextY=0\nTextTrans=128\n"
                              "TextRotate=90\nTextbX=-1\nTextbY=3\nTextFName=Liberation Serif\nTextFSize=30\n"
                              "TextbColor=1193046\nTextFColor=-1\nTextFStyle=5\n"));
    // Empty texts are written too, with an empty caption.
    EXPECT_TRUE(text.contains("[Text9]\nTextCaption=\nTextX=-99\n"));
}

// A side file holding only [Adjust] still reads as success. Each missing text key reads as 0, so
// captions and font names become the string "0".
TEST(AdjustmentsTest, SideFileWithOnlyTheAdjustSectionReadsTextsAsZero) {
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFile(dir.filePath("p.ini"), "[Adjust]\nGamma=12\n"));
    TAdjust adjust;
    ASSERT_TRUE(ReadSideFile(adjust, dir.filePath("p.png")));
    EXPECT_EQ(adjust.Gamma, 12);
    EXPECT_EQ(adjust.Rotate, 0);
    for (const TText& text : adjust.Texts) {
        EXPECT_EQ(text.Caption, "0");
        EXPECT_EQ(text.FName, "0");
        EXPECT_EQ(text.X, 0);
        EXPECT_EQ(text.Trans, 0);
    }
}

// With no side file, ReadSideFile returns false and leaves every field as it was.
TEST(AdjustmentsTest, MissingSideFileLeavesTheRecordAndReturnsFalse) {
    QTemporaryDir dir;
    TAdjust adjust = FullRecord();
    EXPECT_FALSE(ReadSideFile(adjust, dir.filePath("none.jpg")));
    EXPECT_EQ(adjust, FullRecord());
}

// ReadSideFile still returns true because the file exists. Keys before the bad Brightness value
// are kept, Contrast stays at its default 0, and the message names the file and the key.
TEST(AdjustmentsTest, GarbageValueStopsTheReadNamingFileAndKey) {
    QTemporaryDir dir;
    ASSERT_TRUE(
        WriteFile(dir.filePath("g.ini"), "[Adjust]\nRotate=2\nFlip=1\nBrightness=lots\nContrast=5\n"));
    TAdjust adjust;
    QString error;
    EXPECT_TRUE(ReadSideFile(adjust, dir.filePath("g.jpg"), &error)); // there is a side file
    EXPECT_EQ(adjust.Rotate, 2);
    EXPECT_EQ(adjust.Flip, 1);
    EXPECT_EQ(adjust.Contrast, 0);
    EXPECT_TRUE(error.contains("g.ini")) << qPrintable(error);
    EXPECT_TRUE(error.contains("Brightness")) << qPrintable(error);
}

// WriteSideFile returns false and names p.ini, the side file derived from p.jpg.
TEST(AdjustmentsTest, UnwritableSideFileIsReportedNamingTheFile) {
    QTemporaryDir dir;
    // A folder that cannot exist: its parent is a file.
    ASSERT_TRUE(WriteFile(dir.filePath("plain"), "x"));
    const QString picture = dir.filePath("plain/p.jpg");
    QString error;
    EXPECT_FALSE(WriteSideFile(FullRecord(), picture, &error));
    EXPECT_TRUE(error.contains("p.ini")) << qPrintable(error);
}

} // namespace
