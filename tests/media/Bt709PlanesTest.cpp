// The BT.709 planes of HD video: the standard's values for known colours,
// every sample within one level of the exact formula, and the vectorised
// way equal to the portable one on every sample, for sizes odd and even.
#include "media/Bt709Planes.h"
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A BGRX input buffer and tightly packed Y, U and V planes, with each chroma plane covering 2×2
// blocks.
struct Picture {
    int width, height;
    std::vector<uint8_t> bgrx;
    std::vector<uint8_t> y, u, v;

    Picture(int w, int h)
        : width(w), height(h), bgrx(size_t(w) * h * 4), y(size_t(w) * h), u(ChromaSize(w, h)),
          v(ChromaSize(w, h)) {}
    // The chroma size rounds both sides up, so an odd edge gets its own sample; for example, 37x21
    // gives 19×11 = 209.
    static size_t ChromaSize(int w, int h) { return size_t((w + 1) / 2) * ((h + 1) / 2); }
    Bt709Planes::Planes Planes() {
        // Luma stride is the width and chroma stride is the rounded-up half width, so each plane
        // has no padding.
        return {y.data(), width, u.data(), (width + 1) / 2, v.data(), (width + 1) / 2};
    }
    // Four bytes per pixel, with a row stride of width*4, the same stride passed to Convert.
    const uint8_t* Pixel(int x, int row) const { return bgrx.data() + (size_t(row) * width + x) * 4; }
};

// Smooth gradients with fine texture and a few saturated patches.
Picture Textured(int width, int height) {
    Picture picture(width, height);
    // A fixed seed makes every call produce the same picture, which is why the two conversions
    // below can build their inputs separately and still compare equal.
    uint32_t noise = 12345;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            uint8_t* pixel = picture.bgrx.data() + (size_t(row) * width + x) * 4;
            // Blue ramps from 0 to 255 across the width; max(1, …) avoids dividing by zero when
            // the width is 1.
            pixel[0] = uint8_t(x * 255 / std::max(1, width - 1));
            pixel[1] = uint8_t((row * 7 + (noise >> 28)) & 255);
            // Red is saturated on a diagonal band covering 8 of every 64 pixels, and is noise
            // elsewhere.
            pixel[2] = uint8_t((x + row) % 64 < 8 ? 255 : noise >> 24);
            pixel[3] = 255;
        }
    return picture;
}

double ExactLuma(const uint8_t* p) {
    // Studio-range luma: white gives 16+219 = 235, black gives 16, and pure red gives 16+46.56 =
    // 62.56, which rounds to 63.
    return 16 + 219.0 / 255 * (0.2126 * p[2] + 0.7152 * p[1] + 0.0722 * p[0]);
}

// Blue and red differences of the mean colour (b, g, r).
std::array<double, 2> ExactChroma(double b, double g, double r) {
    const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    // For pure blue, luma = 18.41 and (255−18.41)/1.8556 = 127.5; 127.5 × 224/255 = 112.0, and 112
    // + 128 = 240, matching the table.
    return {128 + 224.0 / 255 * (b - luma) / 1.8556, 128 + 224.0 / 255 * (r - luma) / 1.5748};
}

} // namespace

TEST(Bt709Planes, KnownColoursGetTheStandardsValues) {
    struct Case {
        const char* name;
        uint8_t b, g, r;
        int y, u, v;
    };
    const Case cases[] = {{"white", 255, 255, 255, 235, 128, 128}, {"black", 0, 0, 0, 16, 128, 128},
                          {"red", 0, 0, 255, 63, 102, 240},        {"green", 0, 255, 0, 173, 42, 26},
                          {"blue", 255, 0, 0, 32, 240, 118},       {"grey", 128, 128, 128, 126, 128, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(32, 4);
        for (size_t i = 0; i < picture.bgrx.size(); i += 4) {
            picture.bgrx[i] = c.b;
            picture.bgrx[i + 1] = c.g;
            picture.bgrx[i + 2] = c.r;
        }
        Bt709Planes::Convert(picture.bgrx.data(), picture.width * 4, picture.width, picture.height,
                             picture.Planes());
        // Checks the first and last luma samples and the last chroma samples, which covers both
        // ends of the buffers.
        EXPECT_EQ(picture.y.front(), c.y);
        EXPECT_EQ(picture.y.back(), c.y);
        EXPECT_EQ(picture.u.back(), c.u);
        EXPECT_EQ(picture.v.back(), c.v);
    }
}

TEST(Bt709Planes, EverySampleIsWithinOneLevelOfTheFormulaAndBothWaysAgree) {
    // The odd sizes and 1x1 exercise the rounded-up chroma edge; the HD sizes exercise full-length
    // rows.
    const std::array<std::array<int, 2>, 7> sizes{
        {{1920, 1080}, {1280, 720}, {37, 21}, {1, 1}, {2, 3}, {16, 2}, {33, 5}}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Picture picture = Textured(width, height);
        Bt709Planes::Convert(picture.bgrx.data(), width * 4, width, height, picture.Planes());
        Picture portable = Textured(width, height);
        Bt709Planes::ConvertPortably(portable.bgrx.data(), width * 4, width, height, portable.Planes());
        EXPECT_EQ(picture.y, portable.y);
        EXPECT_EQ(picture.u, portable.u);
        EXPECT_EQ(picture.v, portable.v);

        double worstLuma = 0, worstChroma = 0;
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
                worstLuma = std::max(worstLuma, std::abs(picture.y[size_t(row) * width + x] -
                                                         ExactLuma(picture.Pixel(x, row))));
        const int chromaWidth = (width + 1) / 2;
        for (int row = 0; row < height; row += 2)
            for (int x = 0; x < width; x += 2) {
                // Each chroma sample is the mean of a 2×2 block; at an odd edge, min repeats the
                // last column or row, so for width 37 the sample at x=36 uses column 36 twice.
                double mean[3] = {0, 0, 0};
                for (const int dy : {0, 1})
                    for (const int dx : {0, 1})
                        for (int c = 0; c < 3; ++c)
                            mean[c] += picture.Pixel(std::min(x + dx, width - 1),
                                                     std::min(row + dy, height - 1))[c] /
                                       4.0;
                const auto [u, v] = ExactChroma(mean[0], mean[1], mean[2]);
                const size_t at = size_t(row / 2) * chromaWidth + x / 2;
                worstChroma =
                    std::max({worstChroma, std::abs(picture.u[at] - u), std::abs(picture.v[at] - v)});
            }
        // One level of slack allows for rounding in both the luma and the chroma.
        EXPECT_LE(worstLuma, 1.0);
        EXPECT_LE(worstChroma, 1.0);
    }
}
