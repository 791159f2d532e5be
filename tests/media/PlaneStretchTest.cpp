#include "media/PlaneStretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// A plane with detail: a gradient with noise, and a padded stride.
std::vector<uint8_t> Plane(int width, int height, int stride) {
    std::vector<uint8_t> plane(size_t(stride) * height, 0);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            plane[size_t(y) * stride + x] =
                uint8_t(std::clamp(x * 255 / width + int(random() % 61) - 30, 0, 255));
    return plane;
}

// The stretch in double precision: the cubic over four taps, edges repeated.
int Reference(const uint8_t* row, int sourceWidth, int targetWidth, int i) {
    const double position = (i + 0.5) * sourceWidth / targetWidth - 0.5;
    const int first = int(std::floor(position)) - 1;
    double sum = 0;
    for (int t = 0; t < 4; ++t)
        sum += row[std::clamp(first + t, 0, sourceWidth - 1)] * PlaneStretch::Cubic(position - (first + t));
    return std::clamp(int(std::lround(sum)), 0, 255);
}

} // namespace

// The DVD's case (640 luma and 320 chroma to 720 and 360), stretches by
// other factors, and the narrowest plane it takes: every sample within one
// level of the exact filter, nothing written past the target width.
TEST(PlaneStretch, MatchesTheExactBicubicFilterOnEverySample) {
    if (!PlaneStretch::Supported()) GTEST_SKIP() << "this processor has no AVX-512 byte permutes";
    struct Case {
        int source, target;
    };
    for (const Case test :
         {Case{640, 720}, Case{320, 360}, Case{64, 65}, Case{100, 199}, Case{101, 333}, Case{720, 720}}) {
        const int rows = 5, sourceStride = test.source + 13, targetStride = test.target + 40;
        const std::vector<uint8_t> source = Plane(test.source, rows, sourceStride);
        std::vector<uint8_t> target(size_t(targetStride) * rows, 77);
        const PlaneStretch stretch(test.source, test.target);
        ASSERT_TRUE(stretch.Valid()) << test.source << " to " << test.target;
        stretch.Run(source.data(), sourceStride, target.data(), targetStride, rows);
        int worst = 0;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < test.target; ++x)
                worst = std::max(worst, std::abs(target[size_t(y) * targetStride + x] -
                                                 Reference(&source[size_t(y) * sourceStride], test.source,
                                                           test.target, x)));
            for (int x = test.target; x < targetStride; ++x)
                ASSERT_EQ(target[size_t(y) * targetStride + x], 77) << "written past the row at " << x;
        }
        EXPECT_LE(worst, 1) << test.source << " to " << test.target;
    }
}

TEST(PlaneStretch, RefusesWhatItCannotStretch) {
    EXPECT_FALSE(PlaneStretch(63, 72).Valid());   // narrower than one read
    EXPECT_FALSE(PlaneStretch(854, 720).Valid()); // narrowed: libswscale widens its filter for that
    EXPECT_FALSE(PlaneStretch(640, 0).Valid());
}
