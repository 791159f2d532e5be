/*
 * Checks the icons EffectIcon draws for each motion code, and the program's SVG icon.
 * DifferingPixels counts pixels whose largest channel or alpha difference exceeds 48. MotionCentre
 * finds where the warm motion marks lie relative to the middle. The tests cover size and device
 * pixel ratio, that each icon differs from every other, transparent pictures for unknown codes,
 * mirror-image pairs, arrow directions, and the icons and names the help page shows.
 */
#include "render/EffectIcons.h"
#include "render/TransitionEffects.h"
#include <QDir>
#include <QPainter>
#include <QPointF>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCodeCount = 22; // the 21 motions and the custom camera move

bool IsTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
}

// Pixels whose colour or opacity differ clearly.
int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Only the largest of the four channel differences counts, and 48 or less is ignored,
            // so small anti-aliasing differences never add up to a count.
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int distance = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                           std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (distance > 48) ++count;
        }
    return count;
}

// Centre of the warm-coloured motion marks, relative to the middle; the
// frame's white corners and the dark backing weigh nothing.
QPointF MotionCentre(const QImage& image) {
    double sum = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Red minus blue, floored at 0, weighs warm pixels only; white and grey, with equal
            // red and blue, add nothing. Each pixel is weighed at its centre, x + 0.5.
            const double light = std::max(0, qRed(image.pixel(x, y)) - qBlue(image.pixel(x, y)));
            sum += light, sumX += light * (x + 0.5), sumY += light * (y + 0.5);
        }
    return QPointF(sumX / sum - image.width() / 2.0, sumY / sum - image.height() / 2.0);
}

} // namespace

// At each ratio the picture is size × ratio pixels, rounded, and carries the ratio, so it paints
// at size logical pixels. At least size × ratio pixels must be both mostly opaque and light.
TEST(EffectIcons, EveryCodeHasADrawnIconAtTheDevicePixelRatio) {
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (const int size : {16, 32})
            for (int code = 0; code < kCodeCount; ++code) {
                SCOPED_TRACE(testing::Message() << "code " << code << " size " << size << " ratio " << ratio);
                const QImage icon = EffectIcon(code, size, ratio);
                EXPECT_EQ(icon.size(), QSize(qRound(size * ratio), qRound(size * ratio)));
                EXPECT_EQ(icon.devicePixelRatio(), ratio);
                const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
                int light = 0;
                for (int y = 0; y < pixels.height(); ++y)
                    for (int x = 0; x < pixels.width(); ++x)
                        light += qAlpha(pixels.pixel(x, y)) > 128 && qGray(pixels.pixel(x, y)) > 128;
                EXPECT_GE(light, size * ratio) << "no pictogram on the backing";
            }
}

// Every pair of the 22 codes must differ in at least size / 4 pixels: 4 at 16 and 8 at 32.
TEST(EffectIcons, AllIconsDifferFromEachOther) {
    for (const int size : {16, 32}) {
        QImage icons[kCodeCount];
        for (int code = 0; code < kCodeCount; ++code)
            icons[code] = EffectIcon(code, size).convertToFormat(QImage::Format_ARGB32);
        for (int a = 0; a < kCodeCount; ++a)
            for (int b = a + 1; b < kCodeCount; ++b)
                EXPECT_GE(DifferingPixels(icons[a], icons[b]), size / 4)
                    << "codes " << a << " and " << b << " at " << size;
    }
}

// Codes outside 0..21 still give a picture of the scaled size, 16 × 2 = 32, with every pixel fully
// transparent.
TEST(EffectIcons, UnknownCodeGivesATransparentPicture) {
    for (const int code : {-1, 22, 1000}) {
        const QImage icon = EffectIcon(code, 16, 2.0);
        EXPECT_EQ(icon.size(), QSize(32, 32));
        EXPECT_TRUE(IsTransparent(icon.convertToFormat(QImage::Format_ARGB32))) << code;
    }
}

// Each icon, mirrored on the given axis, must match its opposite within the DifferingPixels
// tolerance. Unmirrored, the two must differ by more than size / 4 pixels, so neither icon is
// symmetric on that axis.
TEST(EffectIcons, OppositeMotionsAreMirrorImages) {
    struct Pair {
        int code, opposite;
        Qt::Orientation mirror;
    };
    const Pair pairs[] = {
        {1, 2, Qt::Horizontal}, {3, 4, Qt::Vertical},     {9, 10, Qt::Horizontal},
        {11, 12, Qt::Vertical}, {13, 14, Qt::Horizontal}, {15, 16, Qt::Vertical},
        {7, 8, Qt::Horizontal}, {17, 18, Qt::Horizontal}, {19, 20, Qt::Horizontal},
    };
    for (const Pair& pair : pairs)
        for (const int size : {16, 32}) {
            SCOPED_TRACE(testing::Message()
                         << "codes " << pair.code << ", " << pair.opposite << " at " << size);
            const QImage icon = EffectIcon(pair.code, size).convertToFormat(QImage::Format_ARGB32);
            const QImage opposite = EffectIcon(pair.opposite, size).convertToFormat(QImage::Format_ARGB32);
            const QImage mirrored = icon.mirrored(pair.mirror == Qt::Horizontal, pair.mirror == Qt::Vertical);
            EXPECT_EQ(DifferingPixels(mirrored, opposite), 0);
            EXPECT_GT(DifferingPixels(icon, opposite), size / 4);
        }
}

// An offset under 0.25 pixel from the middle counts as 0. So a horizontal pan must have its marks
// balanced vertically, and a vertical pan balanced horizontally.
TEST(EffectIcons, PanArrowsPointWhereThePictureMoves) {
    struct Case {
        int code;
        int dx, dy; // sign of the movement on screen
    };
    const Case cases[] = {{1, 1, 0},   {2, -1, 0}, {3, 0, -1}, {4, 0, 1},   {9, 1, 0},   {10, -1, 0},
                          {11, 0, -1}, {12, 0, 1}, {13, 1, 0}, {14, -1, 0}, {15, 0, -1}, {16, 0, 1}};
    for (const Case& c : cases) {
        const QPointF centre = MotionCentre(EffectIcon(c.code, 32).convertToFormat(QImage::Format_ARGB32));
        const auto sign = [](double v) { return std::abs(v) < 0.25 ? 0 : (v > 0 ? 1 : -1); };
        EXPECT_EQ(sign(centre.x()), c.dx) << "code " << c.code;
        EXPECT_EQ(sign(centre.y()), c.dy) << "code " << c.code;
    }
}

TEST(EffectIcons, TurnArrowsRunTheWayThePictureTurns) {
    // The curved arrow's opening lies just ahead of its head at the top, so
    // a clockwise arrow leaves the upper right open and its weight sits left
    // of the middle; a counter-clockwise one the other way round.
    struct Case {
        int code;
        bool clockwise;
    };
    const Case cases[] = {{7, false}, {8, true}, {17, false}, {18, true}, {19, false}, {20, true}};
    for (const Case& c : cases) {
        const QPointF centre = MotionCentre(EffectIcon(c.code, 32).convertToFormat(QImage::Format_ARGB32));
        // A clockwise arrow's centre must lie more than half a pixel left of the middle, and a
        // counter-clockwise one's more than half a pixel right.
        EXPECT_LT(c.clockwise ? centre.x() : -centre.x(), -0.5) << "code " << c.code;
    }
}

// The help page shows the effects with the icons the program draws. Run with
// QUENDRA_WRITE_HELP_ICONS=1 to write them anew after the drawing changed.
TEST(EffectIcons, HelpPageShowsTheIconsTheProgramDraws) {
    const QString folder = QString(QUENDRA_HELP_FOLDER) + "/effects";
    const bool write = qEnvironmentVariableIsSet("QUENDRA_WRITE_HELP_ICONS");
    if (write) ASSERT_TRUE(QDir().mkpath(folder));
    QFile page(QString(QUENDRA_HELP_FOLDER) + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    for (int code = 0; code < kCodeCount; ++code) {
        // Names run from effect00.png to effect21.png, with the code padded to two digits.
        const QString name = QString("effect%1.png").arg(code, 2, 10, QChar('0'));
        // Icons are compared at 32 pixels and ratio 2, so the stored files are 64 x 64.
        const QImage drawn = EffectIcon(code, 32, 2.0).convertToFormat(QImage::Format_ARGB32);
        if (write) ASSERT_TRUE(drawn.save(folder + "/" + name));
        // When writing, the file just saved is read back, so the comparison then checks the save
        // itself.
        const QImage shipped = QImage(folder + "/" + name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shipped.size(), drawn.size()) << name.toStdString();
        EXPECT_EQ(DifferingPixels(shipped, drawn), 0) << name.toStdString();
        EXPECT_TRUE(html.contains("effects/" + name)) << name.toStdString();
        // The page must show each effect's name, HTML-escaped, as an element's whole text.
        EXPECT_TRUE(html.contains(">" + EffectName(code).toHtmlEscaped() + "<")) << code;
    }
}

// The SVG must be square. At each icon size it must leave the corner pixel transparent and cover
// more than a third of the area with fully opaque pixels.
TEST(ProgramIcon, RendersFromItsSvgAtIconSizes) {
    QSvgRenderer renderer(QString(QUENDRA_PROGRAM_ICON));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize().width(), renderer.defaultSize().height());
    for (const int size : {16, 32, 256}) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size << ": corners stay transparent";
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        EXPECT_GT(opaque, size * size / 3) << size;
    }
}
