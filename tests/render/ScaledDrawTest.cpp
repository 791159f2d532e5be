#include "render/ScaledDraw.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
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

int Difference(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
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
