/*
 * Tests DrawTexts, which paints a record's texts and their shadows onto a picture, together with
 * AdjustThumbnail and the scaled drawing used for frames larger than the working frame. Most
 * checks compare two renderings, or a rendering with a blank blue picture, so equality means
 * pixel-identical output. The helpers draw red text with a green shadow on blue, so the colour
 * channels show what covers each pixel. ChangedArea and MostCovered read the results back as a
 * bounding box and as a single strongest pixel.
 */
#include "render/TextOverlay.h"
#include "RenderTestSupport.h"
#include "core/VideoFormat.h"
#include "render/Adjustments.h"
#include "render/FontFamilies.h"
#include "render/SlideComposer.h"
#include <gtest/gtest.h>

using namespace RenderTest;

namespace {

const QRgb kBackground = qRgb(0, 0, 255);

QImage Blank(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kBackground);
    return picture;
}

// FColor holds red in its low byte, unlike QRgb, which is why 0x0000FF is red here; green is
// 0x00FF00 in either order.
TText Text(const QString& caption, int x, int y, int size = 40) {
    TText text;
    text.Caption = caption;
    text.FName = "Liberation Sans";
    text.X = x, text.Y = y, text.FSize = size;
    text.FColor = 0x0000FF; // red
    text.bColor = 0x00FF00; // green
    return text;
}

// The canvas size given to DrawTexts defaults to the picture size, but can differ from it when a
// test needs that.
QImage Drawn(const TAdjust& adjust, QSize size = {640, 480}, bool half = false, QSize canvas = {}) {
    QImage picture = Blank(size.width(), size.height());
    if (canvas.isEmpty()) canvas = size;
    DrawTexts(picture, canvas.width(), canvas.height(), half, adjust);
    return picture;
}

// The rectangle of pixels that differ from the background.
QRect ChangedArea(const QImage& picture) {
    // Each differing pixel widens the box by a 1x1 rectangle, and alpha is masked off. The result
    // is an empty QRect when nothing differs.
    QRect area;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) != (kBackground & 0xFFFFFF)) area |= QRect(x, y, 1, 1);
    return area;
}

// The pixel where the text colour covers most (largest red).
QRgb MostCovered(const QImage& picture) {
    // The search starts from pixel (0,0) and keeps the first pixel with the largest red, because
    // the comparison is strict.
    QRgb best = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qRed(picture.pixel(x, y)) > qRed(best)) best = picture.pixel(x, y);
    return best;
}

TEST(TextOverlayTest, RecordWithoutTextsLeavesThePictureBitForBit) {
    TAdjust none;
    EXPECT_EQ(Drawn(none), Blank(640, 480));
    TAdjust laterOnly;
    // A caption at index 1 is not drawn while index 0 is empty, because the list ends at the first
    // empty caption.
    laterOnly.Texts[1] = Text("after an empty caption", 10, 10);
    EXPECT_EQ(Drawn(laterOnly), Blank(640, 480));
}

TEST(TextOverlayTest, TheFirstEmptyCaptionEndsTheList) {
    TAdjust threeTexts, firstOnly;
    threeTexts.Texts[0] = firstOnly.Texts[0] = Text("A", 20, 20);
    threeTexts.Texts[1] = Text("", 200, 200);
    threeTexts.Texts[2] = Text("C", 300, 300);
    EXPECT_EQ(Drawn(threeTexts), Drawn(firstOnly));
    EXPECT_FALSE(ChangedArea(Drawn(firstOnly)).isEmpty());
}

TEST(TextOverlayTest, HalvingTruncatesPositionsOffsetsAndSize) {
    TAdjust full, halved;
    // Halving truncates toward zero: 101 becomes 50, 41 becomes 20, size 21 becomes 10, and
    // offsets 3 and -3 become 1 and -1. X -3 becomes -1 rather than -2, so this is truncation and
    // not flooring.
    full.Texts[0] = Text("Half", 101, 41, 21);
    full.Texts[0].bX = 3, full.Texts[0].bY = -3;
    full.Texts[1] = Text("Edge", -3, 100, 21);
    halved.Texts[0] = Text("Half", 50, 20, 10);
    halved.Texts[0].bX = 1, halved.Texts[0].bY = -1;
    halved.Texts[1] = Text("Edge", -1, 50, 10);
    halved.Texts[1].bX = halved.Texts[1].bY = 1; // the default offset 2, halved
    // Picture and canvas are both 320x240 here, so only the half flag differs between the two
    // drawings.
    EXPECT_EQ(Drawn(full, {320, 240}, true), Drawn(halved, {320, 240}, false));
    EXPECT_EQ(full.Texts[0].X, 101); // the record itself is not changed
}

TEST(TextOverlayTest, OpacityAppliesToTextAndShadowAlike) {
    TAdjust opaque, translucent;
    opaque.Texts[0] = Text("HH", 20, 20, 72);
    // Zero shadow offsets put the shadow exactly under the text, so only opacity decides what
    // shows through.
    opaque.Texts[0].bX = opaque.Texts[0].bY = 0;
    translucent.Texts[0] = opaque.Texts[0];
    translucent.Texts[0].Trans = 128;
    // Opaque text on an opaque shadow at the same place hides the shadow.
    EXPECT_EQ(MostCovered(Drawn(opaque)) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
    // Half transparent: the green shadow and the blue picture show through.
    const QRgb mixed = MostCovered(Drawn(translucent));
    // Worked through: the green shadow at about half opacity over blue gives about (0, 128, 128),
    // and the red text at half over that gives about (128, 64, 64).
    EXPECT_NEAR(qRed(mixed), 128, 2);
    EXPECT_NEAR(qGreen(mixed), 64, 2);
    EXPECT_NEAR(qBlue(mixed), 64, 2);
}

TEST(TextOverlayTest, PointsAreFourThirdsOfAPixel) {
    TAdjust adjust;
    adjust.Texts[0] = Text("H", 100, 100, 60); // 80 pixels to the em
    adjust.Texts[0].bX = adjust.Texts[0].bY = 0;
    // FStyle 0 and zero shadow offsets make the changed area the bare capital. At 80 pixels to the
    // em, 0.729 of that is about 58.
    adjust.Texts[0].FStyle = 0;
    // Liberation Sans capitals are 0.729 em high.
    EXPECT_NEAR(ChangedArea(Drawn(adjust)).height(), 58, 2);
}

TEST(TextOverlayTest, ThumbnailShowsTheFrameCanvasScaledDown) {
    TAdjust adjust;
    // Drawn at 640x480, the text is compared with the same record shown on a 160x120 thumbnail,
    // where every measure is expected to shrink to a quarter.
    adjust.Texts[0] = Text("Title", 320, 240, 40);
    const QRect onFrame = ChangedArea(Drawn(adjust));
    QImage thumbnail = Blank(160, 120);
    AdjustThumbnail(thumbnail, adjust, VideoFormat().FrameSize());
    const QRect onThumbnail = ChangedArea(thumbnail);
    EXPECT_NEAR(onThumbnail.left(), onFrame.left() / 4, 1);
    EXPECT_NEAR(onThumbnail.top(), onFrame.top() / 4, 1);
    EXPECT_NEAR(onThumbnail.width(), onFrame.width() / 4, 2);
    // The drawn area starts at or right of X, so X is the text's left edge and not its centre.
    EXPECT_GE(onFrame.left(), 320);
}

TEST(TextOverlayTest, OnlyInstalledFamiliesAndTheirMetricCompatibleSubstitutesDraw) {
    struct Case {
        const char* stored;
        const char* drawnAs; // empty: not drawn
    };
    // Each case pairs a stored family name with the family it is expected to resolve to. Matching
    // ignores case, and known names map to metric-compatible substitutes. Unknown names resolve to
    // empty and the text is not drawn at all.
    const Case cases[] = {
        {"Liberation Sans", "Liberation Sans"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Garamond", ""}, // fontconfig would guess a serif face
        {"Tahoma", ""},   // and a sans face here
        {"No Such Family Anywhere", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontFamilies::Installed(c.stored), c.drawnAs) << c.stored;
        TAdjust stored, drawnAs;
        stored.Texts[0] = Text("Family", 10, 10);
        stored.Texts[0].FName = c.stored;
        drawnAs.Texts[0] = stored.Texts[0];
        drawnAs.Texts[0].FName = c.drawnAs;
        // When a family resolves, drawing with the stored name must be identical to drawing with
        // the resolved name.
        if (*c.drawnAs)
            EXPECT_EQ(Drawn(stored), Drawn(drawnAs)) << c.stored;
        else
            EXPECT_EQ(Drawn(stored), Blank(640, 480)) << c.stored;
    }
}

TEST(TextOverlayTest, RotateIsNotUsedAndStyleBitsAre) {
    TAdjust plain, turned, underlined;
    plain.Texts[0] = Text("Text", 30, 30);
    turned.Texts[0] = plain.Texts[0];
    turned.Texts[0].Rotate = 90;
    underlined.Texts[0] = plain.Texts[0];
    // Style bits 1 and 4 together make the drawn area taller than plain text, while a Rotate of 90
    // changes nothing.
    underlined.Texts[0].FStyle = 1 | 4;
    EXPECT_EQ(Drawn(turned), Drawn(plain));
    EXPECT_GT(ChangedArea(Drawn(underlined)).height(), ChangedArea(Drawn(plain)).height());
}

TEST(TextOverlayTest, DamagedSizesDrawNothingOrStayBounded) {
    TAdjust zero, huge;
    zero.Texts[0] = Text("zero", 10, 10, 0);
    // Size zero draws nothing. Size INT32_MAX must return, and the 64x48 picture keeps its size.
    huge.Texts[0] = Text("W", 0, 0, INT32_MAX);
    EXPECT_EQ(Drawn(zero), Blank(640, 480));
    EXPECT_EQ(Drawn(huge, {64, 48}).size(), QSize(64, 48));
}

TEST(TextOverlayTest, TextsAndShadowsAtExtremePositionsDrawAsAnyFarOnes) {
    struct Case {
        int x, y, shadowX, shadowY;
    };
    // Each extreme case is compared with the same text clamped to plus or minus 5000, which is off
    // a 640x480 picture either way. So the extreme values, and sums such as X plus bX, must never
    // wrap back into view.
    const Case cases[] = {
        {INT32_MAX, INT32_MAX, 2, 2},
        {INT32_MIN, INT32_MIN, -2, -2},
        {-3'000'000, 10, 0, 0},
        {10, 10, INT32_MAX, INT32_MIN}, // the text shows, its shadow is as far as any
    };
    for (const Case& c : cases) {
        TAdjust extreme, far;
        extreme.Texts[0] = Text("Far", c.x, c.y);
        extreme.Texts[0].bX = c.shadowX;
        extreme.Texts[0].bY = c.shadowY;
        // The last case keeps the text at 10,10 and sends only its shadow to the extremes, so the
        // text itself still draws.
        far.Texts[0] = Text("Far", std::clamp(c.x, -5000, 5000), std::clamp(c.y, -5000, 5000));
        far.Texts[0].bX = std::clamp(c.shadowX, -5000, 5000);
        far.Texts[0].bY = std::clamp(c.shadowY, -5000, 5000);
        for (bool half : {false, true})
            EXPECT_EQ(Drawn(extreme, {640, 480}, half), Drawn(far, {640, 480}, half))
                << c.x << "," << c.shadowX;
    }
}

} // namespace

// An HD frame of a project laid out on the 640x480 working frame: the text
// sits where it sat on the working frame, centred in the wider frame, and
// grows with it; the same text drawn the working way and scaled up covers
// the same place.
TEST(TextOverlayTest, ScaledTextsKeepTheirPlaceOnTheLargerFrame) {
    TAdjust adjust;
    adjust.Texts[0] = Text("Summer", 100, 300, 30);
    QImage working = Blank(640, 480);
    DrawTexts(working, 640, 480, false, adjust);
    const QRect small = ChangedArea(working);

    QImage hd = Blank(1920, 1080);
    // 1920/640 = 3 and 1080/480 = 2.25, so the smaller ratio 2.25 fits the working frame. The
    // origin centres its width: (1920 - 640 * 2.25) / 2 = 240, and 0 vertically.
    const double scale = LayoutScale(hd.size(), {640, 480});
    const QPoint origin = LayoutOrigin(hd.size(), {640, 480});
    EXPECT_DOUBLE_EQ(scale, 2.25);
    EXPECT_EQ(origin, QPoint(240, 0));
    DrawTextsScaled(hd, adjust, scale, origin);
    const QRect large = ChangedArea(hd);
    // Left, top and size are checked against the working drawing scaled by 2.25 and shifted by the
    // origin, with a few pixels of tolerance for rasterising at a different size.
    EXPECT_NEAR(large.left(), origin.x() + small.left() * scale, 4);
    EXPECT_NEAR(large.top(), small.top() * scale, 4);
    EXPECT_NEAR(large.width(), small.width() * scale, 6);
    EXPECT_NEAR(large.height(), small.height() * scale, 6);

    QImage unchanged = Blank(1920, 1080);
    // A record without texts leaves the HD frame identical to the blank.
    DrawTextsScaled(unchanged, TAdjust(), scale, origin);
    EXPECT_EQ(unchanged, Blank(1920, 1080));
}
