/*
 * Tests the transition effects through three entry points. EffectGeometry gives a slide's
 * placement rectangle and turn angle for an effect code, frame index, frame count, frame size and
 * amplitude. RenderEffectFrame draws the slide with that placement over a background colour.
 * CrossFade blends two pictures byte by byte. The geometry cases pin exact numbers for 150-frame
 * effects on a 640×480 frame with amplitude 50, and the render cases read pixels back from slides
 * whose positions can be recognised. The cross-fade cases compare every byte with the integer
 * formula, including when the result is written into the incoming picture.
 */
#include "render/TransitionEffects.h"
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QSize kFrame(640, 480);

// A slide whose every column has its own colour, so positions can be read back.
QImage ColumnSlide(QSize size) {
    // Red is x mod 256 and green steps by 60 every 256 columns, so each of the 640 columns
    // differs: column 300 is (44, 60, y).
    QImage slide(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            slide.setPixel(x, y, qRgb(x % 256, (x / 256) * 60, y % 256));
    return slide;
}

} // namespace

TEST(TransitionEffects, PanGeometry) {
    struct Case {
        int code, k;
        double x, y;
    };
    // Pans move 50/150 of a pixel per frame. Code 1 runs from -25, and at k=149 it is at -25 +
    // 50·149/150 = 24.6667. Code 2 starts at +25, code 3 starts at +25 vertically, code 4 ends at
    // 24.6667 vertically, and code 0 stays put.
    const Case cases[] = {
        {1, 0, -25, 0}, {1, 75, 0, 0},        {1, 149, 24.6667, 0}, {2, 0, 25, 0},
        {3, 0, 0, 25},  {4, 149, 0, 24.6667}, {0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        const EffectPlacement placement = EffectGeometry(c.code, c.k, 150, kFrame, 50);
        EXPECT_NEAR(placement.rect.x(), c.x, 1e-3) << c.code << "/" << c.k;
        EXPECT_NEAR(placement.rect.y(), c.y, 1e-3) << c.code << "/" << c.k;
        // A pan only moves the slide; its size stays that of the frame.
        EXPECT_EQ(placement.rect.size(), QSizeF(640, 480));
    }
}

TEST(TransitionEffects, ZoomAndTurnGeometry) {
    // At the last frame, zoom-in has grown the width by 50·149/150 = 49.67 to 689.67 and the
    // height in proportion (689.67·480/640 = 517.25), with both x and y at -24.83.
    const EffectPlacement zoomIn = EffectGeometry(5, 149, 150, kFrame, 50);
    EXPECT_NEAR(zoomIn.rect.width(), 689.67, 0.01);
    EXPECT_NEAR(zoomIn.rect.height(), 517.25, 0.01);
    EXPECT_NEAR(zoomIn.rect.x(), -24.83, 0.01);
    EXPECT_NEAR(zoomIn.rect.y(), -24.83, 0.01);

    // Zoom-out starts the full 50 larger: 690 × 517.5, with x at -25.
    const EffectPlacement zoomOut = EffectGeometry(6, 0, 150, kFrame, 50);
    EXPECT_NEAR(zoomOut.rect.width(), 690, 1e-9);
    EXPECT_NEAR(zoomOut.rect.height(), 517.5, 1e-9);
    EXPECT_NEAR(zoomOut.rect.x(), -25, 1e-9);

    // Turns run from +2.5 to -2.5 degrees. At k=149, code 7 gives 2.5 - 5·149/150 = -2.4667. Code
    // 8 starts at -2.5, and code 20 is level at the midpoint k=75.
    EXPECT_NEAR(EffectGeometry(7, 0, 150, kFrame, 50).angleDegrees, 2.5, 1e-9);
    EXPECT_NEAR(EffectGeometry(7, 149, 150, kFrame, 50).angleDegrees, -2.4667, 1e-3);
    EXPECT_NEAR(EffectGeometry(8, 0, 150, kFrame, 50).angleDegrees, -2.5, 1e-9);
    EXPECT_NEAR(EffectGeometry(20, 75, 150, kFrame, 50).angleDegrees, 0, 1e-9);
}

// With amplitude 0, each of the 21 codes gives the whole frame at the origin and no turn at any
// frame index.
TEST(TransitionEffects, AmplitudeZeroKeepsEveryEffectStill) {
    for (int code = 0; code <= 20; ++code)
        for (int k : {0, 77, 149}) {
            const EffectPlacement placement = EffectGeometry(code, k, 150, kFrame, 0);
            EXPECT_EQ(placement.rect, QRectF(0, 0, 640, 480)) << code;
            EXPECT_EQ(placement.angleDegrees, 0) << code;
        }
}

TEST(TransitionEffects, CodeZeroReproducesTheSlideExactly) {
    const QImage slide = ColumnSlide(kFrame);
    QImage frame;
    // Code 0 must give back a picture equal to the slide, pixel for pixel, even at frame 42.
    RenderEffectFrame(slide, frame, 42, 0, 0, 150, kFrame, 50);
    EXPECT_EQ(frame, slide);
}

TEST(TransitionEffects, PanDrawsTheSlideShiftedOverTheBackground) {
    const QImage slide = ColumnSlide(kFrame);
    QImage frame;
    // The value 0x0000FF must come out as red, so the colour's low byte is red. At frame 0 code 1
    // sits 25 pixels to the left, so frame column 10 shows slide column 35.
    RenderEffectFrame(slide, frame, 0, 0x0000FF /* red */, 1, 150, kFrame, 50);
    EXPECT_EQ(frame.size(), kFrame);
    EXPECT_EQ(frame.pixel(10, 100), slide.pixel(35, 100));
    EXPECT_EQ(frame.pixel(600, 100), slide.pixel(625, 100));
    // Column 620 would show slide column 645, which is past the slide's 640 columns, so the
    // background shows there.
    EXPECT_EQ(frame.pixel(620, 100), qRgb(255, 0, 0)); // uncovered: background
}

// A slow pan moves by thirds of a pixel here: the slide's edge between black
// and white blends in proportion, so no two frames are alike.
TEST(TransitionEffects, PansMoveByFractionsOfAPixel) {
    QImage horizontal(kFrame, QImage::Format_RGB32);
    horizontal.fill(Qt::black);
    QImage vertical = horizontal.copy();
    QPainter(&horizontal).fillRect(320, 0, 320, 480, Qt::white);
    QPainter(&vertical).fillRect(0, 240, 640, 240, Qt::white);
    struct Case {
        int code;
        const QImage& slide;
        QPoint edge; // the pixel that crosses the edge as the pan moves by one pixel
    };
    // The edges at x=320 and y=240, moved back by 25 at frame 0, sit at pixel 295 and row 215.
    const Case cases[] = {{1, horizontal, {295, 100}}, {4, vertical, {100, 215}}};
    // At -24 2/3, pixel 295 covers slide 319 2/3 to 320 2/3, which is two thirds white, giving
    // 170.
    const int expected[] = {255, 170, 85, 0}; // offsets -25, -24 2/3, -24 1/3, -24
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k) {
            QImage frame;
            RenderEffectFrame(c.slide, frame, k, 0, c.code, 150, kFrame, 50);
            // The tolerance of 2 allows for rounding in the blend of the edge pixel.
            EXPECT_NEAR(qRed(frame.pixel(c.edge)), expected[k], 2) << "code " << c.code << ", frame " << k;
        }
    }
}

TEST(TransitionEffects, InvalidCodesGiveTheBackground) {
    const QImage slide = ColumnSlide(kFrame);
    QImage frame;
    // Code -1 draws no slide, so the frame is the background alone, green here.
    RenderEffectFrame(slide, frame, 3, 0x00FF00, -1, 150, kFrame, 50);
    QImage green(kFrame, QImage::Format_RGB32);
    green.fill(qRgb(0, 255, 0));
    EXPECT_EQ(frame, green);
}

TEST(TransitionEffects, EveryCodeDrawsAFullFrame) {
    const QImage slide = ColumnSlide(kFrame);
    for (int code = 0; code <= 20; ++code) {
        QImage frame;
        RenderEffectFrame(slide, frame, 60, 0, code, 150, kFrame, 50);
        EXPECT_EQ(frame.size(), kFrame) << code;
        EXPECT_EQ(frame.format(), QImage::Format_RGB32) << code;
        // The slide's centre pixel is (64, 60, 240) and the background is black, so any other
        // colour there shows the slide reached the centre.
        EXPECT_EQ(frame.pixel(320, 240) != qRgb(0, 0, 0), true) << code; // the slide covers the centre
    }
    EXPECT_EQ(EffectName(0), "None");
    EXPECT_EQ(EffectName(20), "Turn Right, Zoom-");
}

TEST(TransitionEffects, CrossFadeIsExactIntegerArithmetic) {
    QImage incoming(4, 1, QImage::Format_RGB32), outgoing(4, 1, QImage::Format_RGB32);
    incoming.setPixel(0, 0, qRgb(255, 255, 10));
    outgoing.setPixel(0, 0, qRgb(0, 100, 200));
    incoming.setPixel(1, 0, qRgb(1, 2, 3));
    outgoing.setPixel(1, 0, qRgb(250, 128, 7));
    incoming.setPixel(2, 0, qRgb(0, 0, 0));
    outgoing.setPixel(2, 0, qRgb(255, 255, 255));
    incoming.setPixel(3, 0, qRgb(77, 200, 13));
    outgoing.setPixel(3, 0, qRgb(91, 3, 254));
    for (int a : {0, 1, 127, 128, 254, 255}) {
        QImage result;
        CrossFade(incoming, outgoing, result, a);
        for (int x = 0; x < 4; ++x) {
            const QRgb in = incoming.pixel(x, 0), out = outgoing.pixel(x, 0), got = result.pixel(x, 0);
            // Integer division truncates. With a=127, red of pixel 1 is (127·1 + 128·250)/255 =
            // 32127/255 = 125.
            auto mix = [a](int i, int o) { return (a * i + (255 - a) * o) / 255; };
            EXPECT_EQ(qRed(got), mix(qRed(in), qRed(out))) << a << " " << x;
            EXPECT_EQ(qGreen(got), mix(qGreen(in), qGreen(out))) << a << " " << x;
            EXPECT_EQ(qBlue(got), mix(qBlue(in), qBlue(out))) << a << " " << x;
        }
    }
    QImage result;
    CrossFade(incoming, outgoing, result, 0);
    // With a=0 the result must equal the outgoing picture exactly.
    EXPECT_EQ(result, outgoing);
    CrossFade(incoming, outgoing, result, 254);
    // With a=254, red of pixel 0 is 254·255/255 = 254, with nothing lost to rounding.
    EXPECT_EQ(qRed(result.pixel(0, 0)), 254);
}

TEST(TransitionEffects, CrossFadeIsExactForEveryProductInPlaceOrNot) {
    // Every byte value against a few partners, on rows whose width leaves a
    // remainder after the 16-byte blocks; blended into a new picture and into
    // the incoming picture itself.
    QImage incoming(67, 5, QImage::Format_RGB32), outgoing(67, 5, QImage::Format_RGB32);
    const uint8_t partners[5] = {0, 1, 128, 254, 255};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 67; ++x) {
            uint8_t* in = incoming.scanLine(y) + 4 * x;
            uint8_t* out = outgoing.scanLine(y) + 4 * x;
            for (int c = 0; c < 4; ++c) {
                // Byte i of a row holds i mod 256, so the 268 bytes (16 blocks of 16 plus 12)
                // cover every value. With partners cycling by row and channel, each value meets
                // each of the five partners.
                in[c] = static_cast<uint8_t>((4 * x + c) % 256);
                out[c] = partners[(y + c) % 5];
            }
        }
    for (int a = 0; a <= 255; ++a) {
        QImage separate;
        CrossFade(incoming, outgoing, separate, a);
        QImage inPlace = incoming.copy();
        // The same picture is both the incoming input and the output.
        CrossFade(inPlace, outgoing, inPlace, a);
        for (int y = 0; y < 5; ++y)
            for (int i = 0; i < 67 * 4; ++i) {
                // The expected byte comes from the untouched incoming picture, and all four bytes
                // of a pixel are checked.
                const int mix =
                    (a * incoming.constScanLine(y)[i] + (255 - a) * outgoing.constScanLine(y)[i]) / 255;
                ASSERT_EQ(separate.constScanLine(y)[i], mix) << a << " " << y << " " << i;
                ASSERT_EQ(inPlace.constScanLine(y)[i], mix) << a << " " << y << " " << i;
            }
    }
}

TEST(TransitionEffects, CrossFadeInPlaceLeavesCopiesOfTheFrameAlone) {
    // A frame handed on (a shallow copy) must keep its pixels when the
    // renderer blends the next frame into the same picture.
    QImage frame(20, 2, QImage::Format_RGB32), outgoing(20, 2, QImage::Format_RGB32);
    frame.fill(qRgb(200, 200, 200));
    outgoing.fill(qRgb(0, 0, 0));
    // QImage copies share their pixel data, so handedOn and frame hold the same pixels at this
    // point.
    const QImage handedOn = frame;
    CrossFade(frame, outgoing, frame, 0);
    EXPECT_EQ(frame.pixel(5, 1), qRgb(0, 0, 0));
    // The blend must separate frame from the shared data before writing, so the copy keeps its
    // grey.
    EXPECT_EQ(handedOn.pixel(5, 1), qRgb(200, 200, 200));
}

// A slide 2.25 times the working frame moves and zooms 2.25 times as far and
// turns by the same angle, for every effect.
TEST(TransitionEffects, ScaledGeometryIsTheWorkingFramesScaledUp) {
    const double scale = 2.25;
    for (int code = 0; code <= 20; ++code) {
        SCOPED_TRACE(code);
        for (int k : {0, 17, 89}) {
            const EffectPlacement working = EffectGeometry(code, k, 90, kFrame, 50);
            const EffectPlacement large = EffectGeometry(
                code, k, 90, QSize(kFrame.width() * 9 / 4, kFrame.height() * 9 / 4), 50, scale);
            ASSERT_TRUE(large.valid);
            EXPECT_NEAR(large.rect.x(), working.rect.x() * scale, 1e-9);
            EXPECT_NEAR(large.rect.y(), working.rect.y() * scale, 1e-9);
            EXPECT_NEAR(large.rect.width(), working.rect.width() * scale, 1e-9);
            EXPECT_NEAR(large.rect.height(), working.rect.height() * scale, 1e-9);
            // Scaling moves and sizes, but the angle stays the same.
            EXPECT_DOUBLE_EQ(large.angleDegrees, working.angleDegrees);
        }
    }
}
