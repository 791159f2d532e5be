/*
 * Checks ResampleLanczos against a Lanczos-3 reference computed here in double precision.
 * ResampleLine resamples one line of one channel, widening the kernel by the shrink factor.
 * ReferenceLanczos applies it to every row, then to every column of that result, once each for
 * red, green and blue. TestPicture mixes smooth ramps with an 8-pixel checkerboard, and Compare
 * reports the largest and mean channel difference. Further tests check that flat fills stay exact
 * and that bad sizes give a null picture.
 */
#include "render/Lanczos.h"
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A straightforward Lanczos-3 in double precision: separable, the kernel
// widened by the shrink factor, weights normalised, pixel centres aligned.
double LanczosKernel(double x) {
    // Zero is handled on its own because the formula below divides by x squared.
    if (x == 0) return 1;
    if (std::abs(x) >= 3) return 0;
    const double pi = M_PI;
    // This is sinc(x) times sinc(x/3) written out, which is 1 at zero and 0 at every other
    // integer.
    return 3 * std::sin(pi * x) * std::sin(pi * x / 3) / (pi * pi * x * x);
}

std::vector<double> ResampleLine(const std::vector<double>& line, int outputSize) {
    const int inputSize = int(line.size());
    // For a shrink from 200 to 83, scale is about 2.41 and the window spans about ±7.2 input
    // pixels. For an enlargement from 50 to 130, support stays 1, so the window is ±3.
    const double scale = double(inputSize) / outputSize;
    const double support = std::max(scale, 1.0);
    std::vector<double> result(outputSize);
    for (int i = 0; i < outputSize; ++i) {
        // This aligns pixel centres. Shrinking 160 to 40 gives scale 4, so output 0 centres at
        // 1.5, midway between input pixels 1 and 2.
        const double centre = (i + 0.5) * scale - 0.5;
        double sum = 0, weights = 0;
        for (int j = int(std::floor(centre - 3 * support)); j <= int(std::ceil(centre + 3 * support)); ++j) {
            const double weight = LanczosKernel((j - centre) / support);
            // Taps past either end repeat the border pixel, and their weights still count in the
            // sum.
            sum += weight * line[std::clamp(j, 0, inputSize - 1)];
            weights += weight;
        }
        // Dividing by the weight sum keeps a flat line flat.
        result[i] = sum / weights;
    }
    return result;
}

QImage ReferenceLanczos(const QImage& source, int width, int height) {
    QImage result(width, height, QImage::Format_RGB32);
    for (int channel = 0; channel < 3; ++channel) {
        auto value = [&](QRgb pixel) {
            return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
        };
        std::vector<std::vector<double>> rows;
        for (int y = 0; y < source.height(); ++y) {
            std::vector<double> line(source.width());
            for (int x = 0; x < source.width(); ++x)
                line[x] = value(source.pixel(x, y));
            // The rows stay unrounded, so only the vertical pass rounds.
            rows.push_back(ResampleLine(line, width));
        }
        for (int x = 0; x < width; ++x) {
            std::vector<double> column(source.height());
            for (int y = 0; y < source.height(); ++y)
                column[y] = rows[y][x];
            const std::vector<double> resampled = ResampleLine(column, height);
            for (int y = 0; y < height; ++y) {
                // Negative lobes can overshoot near sharp edges, hence the clamp to 0..255.
                const int v = std::clamp(int(std::lround(resampled[y])), 0, 255);
                // Channel 0 starts from black because result is not initialised. Later channels
                // keep the channels already written.
                const QRgb old = channel == 0 ? qRgb(0, 0, 0) : result.pixel(x, y);
                result.setPixel(x, y,
                                channel == 0   ? qRgb(v, qGreen(old), qBlue(old))
                                : channel == 1 ? qRgb(qRed(old), v, qBlue(old))
                                               : qRgb(qRed(old), qGreen(old), v));
            }
        }
    }
    return result;
}

// Smooth ramps with some fine detail, in every channel differently.
QImage TestPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgb(255 * x / width, int(127 + 100 * std::sin(x * 0.3) * std::cos(y * 0.2)),
                                  (x / 8 + y / 8) % 2 ? 200 : 40));
    return picture;
}

struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference difference;
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                difference.largest = std::max(difference.largest, std::abs(d));
                total += std::abs(d);
            }
        }
    // b is read at a's coordinates, so both pictures must have a's size.
    difference.mean = double(total) / (3.0 * a.width() * a.height());
    return difference;
}

TEST(LanczosTest, MatchesAReferenceLanczos3WhenShrinkingAndEnlarging) {
    struct SizeCase {
        QSize from, to;
    };
    // Covers a shrink of about 2.4, an exact shrink of 4, and an enlargement of 2.6.
    const SizeCase cases[] = {{{200, 150}, {83, 61}}, {{160, 120}, {40, 30}}, {{50, 40}, {130, 97}}};
    for (const SizeCase& size : cases) {
        const QImage source = TestPicture(size.from.width(), size.from.height());
        const QImage result = ResampleLanczos(source, size.to.width(), size.to.height());
        ASSERT_EQ(result.size(), size.to);
        ASSERT_EQ(result.format(), QImage::Format_RGB32);
        const Difference difference =
            Compare(result, ReferenceLanczos(source, size.to.width(), size.to.height()));
        EXPECT_LE(difference.largest, 2) << size.to.width();

        EXPECT_LT(difference.mean, 0.25) << size.to.width();
    }
}

TEST(LanczosTest, FlatColoursStayExactAndOpaque) {
    QImage source(300, 200, QImage::Format_RGB32);
    source.fill(qRgb(12, 200, 99));
    const QImage result = ResampleLanczos(source, 97, 31);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            ASSERT_EQ(result.pixel(x, y), 0xFF000000u | qRgb(12, 200, 99));
}

TEST(LanczosTest, BadSizesGiveANullPicture) {
    const QImage source(10, 10, QImage::Format_RGB32);
    // A zero or negative side and a null source each give a null result.
    EXPECT_TRUE(ResampleLanczos(source, 0, 5).isNull());
    EXPECT_TRUE(ResampleLanczos(source, 5, -1).isNull());
    EXPECT_TRUE(ResampleLanczos(QImage(), 5, 5).isNull());
}

} // namespace
