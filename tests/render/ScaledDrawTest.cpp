#include "render/ScaledDraw.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Smooth gradients with a little texture: bilinear filters of different
// weight precision agree on it within a few levels.
QImage Gradient(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + 2 * y) % 64 * 3));
    return picture;
}

QImage Background(QSize size) {
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(qRgb(10, 20, 30));
    return frame;
}

// A photo-like picture with hard edges and noise, where a weight off by a
// step shows as more than one level.
QImage Textured(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int(state >> 27) - 16;
            const int edge = (x / 5 + y / 7) % 2 ? 255 : 0;
            picture.setPixel(x, y,
                             qRgb(std::clamp(x * 255 / width + noise, 0, 255), edge,
                                  std::clamp(y * 255 / height - noise, 0, 255)));
        }
    return picture;
}

int Difference(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

int WorstDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, Difference(a.pixel(x, y), b.pixel(x, y)));
    return worst;
}

} // namespace

TEST(ScaledDraw, MatchesQPaintersSmoothDrawingInsideAndLeavesTheRestAlone) {
    struct Case {
        QSize picture;
        QRectF rect;
    };
    const Case cases[] = {
        {{640, 480}, {-24.83, -24.83, 689.67, 517.25}}, // a zoom's last frame
        {{640, 480}, {30.4, 20.7, 580.2, 435.1}},       // shrunk inside the frame
        {{640, 480}, {-100.3, 50.6, 700.0, 500.0}},     // partly outside
        {{7, 5}, {3.25, 2.5, 60.5, 41.75}},             // a tiny picture blown up
        {{1, 1}, {10.0, 10.0, 20.0, 20.0}},             // a single pixel
    };
    for (const Case& test : cases) {
        const QImage picture = Gradient(test.picture.width(), test.picture.height());
        QImage ours = Background({640, 480});
        QImage qt = ours;
        ASSERT_TRUE(DrawScaledBilinear(ours, test.rect, picture));
        {
            QPainter painter(&qt);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(test.rect, picture);
        }
        const QRectF inside = test.rect.adjusted(1, 1, -1, -1);
        const QRectF around = test.rect.adjusted(-1, -1, 1, 1);
        int worst = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                if (inside.contains(centre)) {
                    worst = std::max(worst, Difference(ours.pixel(x, y), qt.pixel(x, y)));
                } else if (!around.contains(centre)) {
                    ASSERT_EQ(ours.pixel(x, y), qRgb(10, 20, 30)) << x << "," << y;
                }
            }
        EXPECT_LE(worst, 3) << test.rect.x() << " " << test.rect.width();
    }
}

TEST(ScaledDraw, RefusesWhatItCannotDraw) {
    QImage frame = Background({64, 48});
    const QImage before = frame;
    EXPECT_FALSE(DrawScaledBilinear(frame, {0, 0, 64, 48}, QImage()));
    EXPECT_FALSE(
        DrawScaledBilinear(frame, {0, 0, 64, 48}, Gradient(8, 8).convertToFormat(QImage::Format_RGB888)));
    EXPECT_FALSE(DrawScaledBilinear(frame, {0, 0, 0, 48}, Gradient(8, 8)));
    EXPECT_FALSE(DrawScaledBilinear(frame, {0, 0, std::nan(""), 48}, Gradient(8, 8)));
    EXPECT_FALSE(
        DrawScaledBilinear(frame, {1e308, 0, 1e308, 48}, Gradient(8, 8))); // the right edge overflows
    // Wholly outside: nothing to do.
    EXPECT_TRUE(DrawScaledBilinear(frame, {200, 200, 30, 30}, Gradient(8, 8)));
    EXPECT_TRUE(DrawScaledBilinear(frame, {-3e9, -3e9, 1e9, 1e9}, Gradient(8, 8)));
    EXPECT_EQ(frame, before);
}

// The vectorised ways against the portable one, which is the drawing as it
// has always been: pans by fractions of a pixel, zooms both ways, blow-ups,
// pictures partly outside and pictures too small or shrunk too far for the
// vectors (drawn the portable way all the same).
TEST(ScaledDraw, EveryWayMatchesThePortableDrawingOnEveryPixel) {
    struct Case {
        QSize frame;
        QSize picture;
        QRectF rect;
    };
    const Case cases[] = {
        {{640, 480}, {640, 480}, {-24.83, 0, 640, 480}},            // a pan
        {{640, 480}, {640, 480}, {0.0078125, -12.5, 640, 480}},     // a pan by 1/128 pixel
        {{640, 480}, {640, 480}, {-24.83, -24.83, 689.67, 517.25}}, // a zoom's last frame
        {{640, 480}, {640, 480}, {12.31, 9.23, 615.38, 461.54}},    // zooming out
        {{640, 480}, {640, 480}, {-100.3, 50.6, 700.0, 500.0}},     // partly outside
        {{640, 480}, {1280, 960}, {3.3, -1.7, 641.1, 480.9}},       // shrunk to half
        {{640, 480}, {1600, 1200}, {0.2, 0.4, 640, 480}},           // shrunk further
        {{1920, 1080}, {1920, 1080}, {-74.49, -37.25, 2069.0, 1163.8}},
        {{1920, 1080}, {1920, 1080}, {37.5, 0, 1920, 1080}},
        {{101, 77}, {99, 75}, {0.49, 0.51, 100.77, 76.33}}, // odd widths
        {{640, 480}, {7, 5}, {3.25, 2.5, 60.5, 41.75}},     // a tiny picture blown up
        {{64, 48}, {4, 3}, {-0.5, 0.5, 63.3, 47.1}},
        {{64, 48}, {3, 2}, {0.5, 0.5, 33.3, 17.1}}, // narrower than the vectors read
        {{640, 480}, {1, 1}, {10.0, 10.0, 20.0, 20.0}},
    };
    for (const Case& test : cases) {
        const QImage picture = Textured(test.picture.width(), test.picture.height());
        QImage reference = Background(test.frame);
        ASSERT_TRUE(DrawScaledBilinearBy(ScaledDrawPath::Portable, reference, test.rect, picture));
        for (const ScaledDrawPath path :
             {ScaledDrawPath::Best, ScaledDrawPath::Ssse3, ScaledDrawPath::Avx2, ScaledDrawPath::Avx512}) {
            if (!ScaledDrawPathSupported(path)) continue;
            QImage frame = Background(test.frame);
            ASSERT_TRUE(DrawScaledBilinearBy(path, frame, test.rect, picture));
            EXPECT_LE(WorstDifference(frame, reference), 1)
                << "way " << int(path) << " picture " << test.picture.width() << "x" << test.picture.height()
                << " at " << test.rect.x() << "," << test.rect.y() << " " << test.rect.width() << "x"
                << test.rect.height();
        }
    }
}

// A slow pan moves by a fraction of a pixel per frame: no two neighbouring
// frames are the same, or the motion judders.
TEST(ScaledDraw, NeighbouringFramesOfASlowPanDiffer) {
    const QImage picture = Textured(640, 480);
    for (const QSizeF step : {QSizeF(1.0 / 64, 0), QSizeF(0, 1.0 / 64), QSizeF(1.0 / 50, 1.0 / 70)}) {
        QImage previous;
        for (int k = 0; k < 40; ++k) {
            QImage frame = Background({640, 480});
            const QRectF rect(-25 + k * step.width(), -10 + k * step.height(), 640, 480);
            ASSERT_TRUE(DrawScaledBilinear(frame, rect, picture));
            if (k > 0) {
                EXPECT_NE(frame, previous) << "frame " << k;
            }
            previous = frame;
        }
    }
}

TEST(ScaledDraw, CoveredPixelsAreThoseWithTheirCentreInside) {
    EXPECT_EQ(CoveredPixels({-24.83, 0.5, 640, 480}, {640, 480}), QRect(0, 0, 615, 480));
    EXPECT_EQ(CoveredPixels({0.49, 0.51, 10, 10}, {640, 480}), QRect(0, 1, 10, 10));
    EXPECT_EQ(CoveredPixels({-10, -10, 2000, 2000}, {640, 480}), QRect(0, 0, 640, 480));
    EXPECT_TRUE(CoveredPixels({700, 0, 10, 10}, {640, 480}).isEmpty());
    EXPECT_TRUE(CoveredPixels({0, 0, std::nan(""), 10}, {640, 480}).isEmpty());
}
