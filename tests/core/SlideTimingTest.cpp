/*
 * Checks SlideTiming: AlbumFrames turns each photo's optional own times plus the album's display
 * and transition seconds into per-slide frame counts, TotalFrames adds them, and FitToLength
 * spreads a music length over the photos' display times. An album of n photos gives n + 2 slides:
 * an opening of rate / 2 frames, the photos, and a closing slide at the album's times.
 */
#include "core/SlideTiming.h"
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

using namespace SlideTiming;

namespace {

constexpr int kRate = 30;

// count photos with no times of their own, so each takes the album's.
std::vector<PhotoTimes> Photos(int count) {
    return std::vector<PhotoTimes>(size_t(count));
}

} // namespace

TEST(SlideTiming, EachPhotoHasItsOwnTimesOrTheAlbums) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        PhotoTimes photo;
        SlideFrames frames;
    };
    // Slides read as {transition, display} frames at 30 fps, so "both" gives 0.5 x 30 = 15 and 1 x
    // 30 = 30. A display under a second, or a negative, huge or NaN time, is dropped for the
    // album's 2 s and 3 s (60, 90).
    const Case cases[] = {
        {"album times", {}, {60, 90}},
        {"own display", {5.5, {}}, {60, 165}},
        {"own transition, a cut", {{}, 0.0}, {0, 90}},
        {"both", {1.0, 0.5}, {15, 30}},
        {"a display below a second", {0.5, {}}, {60, 90}},
        {"negative transition", {{}, -1.0}, {60, 90}},
        {"huge", {1e12, 1e12}, {60, 90}},
        {"not a number", {nan, nan}, {60, 90}},
    };
    for (const Case& c : cases) {
        const std::vector<SlideFrames> slides = AlbumFrames({c.photo}, 3, 2, kRate);
        ASSERT_EQ(slides.size(), 3u) << c.what;
        EXPECT_EQ(slides[0], (SlideFrames{0, 15})) << c.what;
        EXPECT_EQ(slides[1], c.frames) << c.what;
        EXPECT_EQ(slides[2], (SlideFrames{60, 90})) << c.what;
    }
}

// Without times of their own an album lasts what it always did:
// (photos + 1) x (P + T) x rate + rate / 2 frames.
TEST(SlideTiming, AnAlbumWithoutOwnTimesKeepsItsLength) {
    // For 7 photos at 25 fps that is 8 x 5 x 25 + 12 = 1012 frames; rate / 2 is integer division,
    // so 25 gives 12.
    for (const int photos : {0, 1, 7, 500})
        for (const int rate : {25, 30})
            EXPECT_EQ(TotalFrames(AlbumFrames(Photos(photos), 3, 2, rate)),
                      (photos + 1LL) * (3 + 2) * rate + rate / 2)
                << photos << " at " << rate;
}

TEST(SlideTiming, FitToMusic) {
    struct Case {
        const char* what;
        std::vector<PhotoTimes> photos;
        double seconds;
        std::vector<double> display; // empty: the music is too short
    };
    std::vector<PhotoTimes> oneLonger = Photos(7);
    oneLonger[0].display = 6; // twice the album's 3 s
    std::vector<PhotoTimes> oneMuchLonger = Photos(7);
    oneMuchLonger[3].display = 200;
    const double even = 40.5 / 7; // 60 s less 0.5 + 5 for the blanks and 7 x 2 for the transitions
    const Case cases[] = {
        {"7 photos to a 60 s song", Photos(7), 60, {even, even, even, even, even, even, even}},
        {"a photo set by hand keeps its ratio",
         oneLonger,
         60,
         {10.125, 5.0625, 5.0625, 5.0625, 5.0625, 5.0625, 5.0625}},
        {"no photo below a second", oneMuchLonger, 60, {1, 1, 1, 34.5, 1, 1, 1}},
        {"just long enough", Photos(7), 26.5, {1, 1, 1, 1, 1, 1, 1}},
        {"a song too short", Photos(7), 20, {}},
    };
    for (const Case& c : cases) {
        // The 40.5 s left is shared by weight: one photo at 6 s and six at 3 s weigh 24, giving
        // 40.5 / 24 x 6 = 10.125 and 5.0625. Beside the 200 s photo the others' share, 40.5 x 3 /
        // 218, is under a second, so they are held at 1 and it takes 34.5. 26.5 = 0.5 + 5 + 14 +
        // 7. Shares are rounded to whole frames yet must total 60 x 30 = 1800.
        const Fit fit = FitToLength(c.photos, 3, 2, kRate, c.seconds);
        if (c.display.empty()) {
            EXPECT_TRUE(fit.display.empty()) << c.what;
            EXPECT_EQ(fit.problem,
                      "The music (20.0 s) is too short for 7 photos shown for 1 s each; it would "
                      "need at least 26.5 s.")
                << c.what;
            continue;
        }
        EXPECT_TRUE(fit.problem.isEmpty()) << c.what;
        ASSERT_EQ(fit.display.size(), c.display.size()) << c.what;
        std::vector<PhotoTimes> fitted = c.photos;
        for (size_t i = 0; i < c.display.size(); ++i) {
            // Whole frames, within a frame of the share.
            EXPECT_NEAR(fit.display[i], c.display[i], 1.0 / kRate) << c.what << " photo " << i;
            EXPECT_DOUBLE_EQ(fit.display[i] * kRate, std::round(fit.display[i] * kRate)) << c.what;
            EXPECT_GE(fit.display[i], kShortestDisplay) << c.what;
            fitted[i].display = fit.display[i];
        }
        // The album then lasts exactly as long as the music.
        EXPECT_EQ(TotalFrames(AlbumFrames(fitted, 3, 2, kRate)), std::llround(c.seconds * kRate)) << c.what;
    }
}
