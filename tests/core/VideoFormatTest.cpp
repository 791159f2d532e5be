/*
 * Checks VideoFormat's fixed numbers for each TV system and aspect, how a stored setting number
 * together with a previous format picks the system, and how aspect text is parsed and printed.
 */
#include "core/VideoFormat.h"
#include <gtest/gtest.h>

namespace {

using System = VideoFormat::System;
using Aspect = VideoFormat::Aspect;

TEST(VideoFormatTest, EachSystemAndAspectHasItsFramePictureRateAndPixelShape) {
    struct Case {
        System system;
        Aspect aspect;
        QSize frame, dvd, pixel;
        int rateNumerator, rateDenominator;
        double displayAspect;
    };
    // Worked check of the pixel shapes: NTSC 4:3 gives 720*8/(480*9) = 5760/4320 = 1.333, and PAL
    // 16:9 gives 720*64/(576*45) = 46080/25920 = 1.778.
    const Case cases[] = {
        {System::Ntsc, Aspect::Standard, {640, 480}, {720, 480}, {8, 9}, 30000, 1001, 4.0 / 3},
        {System::Pal, Aspect::Standard, {720, 540}, {720, 576}, {16, 15}, 25, 1, 4.0 / 3},
        {System::Ntsc, Aspect::Wide, {854, 480}, {720, 480}, {32, 27}, 30000, 1001, 16.0 / 9},
        {System::Pal, Aspect::Wide, {1024, 576}, {720, 576}, {64, 45}, 25, 1, 16.0 / 9},
    };
    for (const Case& c : cases) {
        const VideoFormat format(c.system, c.aspect);
        SCOPED_TRACE(qPrintable(format.SystemName() + " " + format.AspectName()));
        EXPECT_EQ(format.FrameSize(), c.frame);
        EXPECT_EQ(format.DvdSize(), c.dvd);
        EXPECT_EQ(format.PixelAspect(), c.pixel);
        EXPECT_EQ(format.FrameRateNumerator(), c.rateNumerator);
        EXPECT_EQ(format.FrameRateDenominator(), c.rateDenominator);
        // The DVD picture with its pixel shape shows the display aspect, and
        // the square-pixel working frame has that shape too (854 is 16:9
        // rounded to an even width).
        const double shown = double(c.dvd.width()) * c.pixel.width() / (c.dvd.height() * c.pixel.height());
        EXPECT_NEAR(shown, c.displayAspect, 1e-9);
        // The 0.002 tolerance exists for 854x480, whose ratio is 1.77917 against 1.77778 (a gap of
        // 0.0014); the other three frames match exactly.
        EXPECT_NEAR(double(c.frame.width()) / c.frame.height(), c.displayAspect, 0.002);
    }
}

TEST(VideoFormatTest, TheSettingsRuleKeepsThePreviousSystemForTwoAndMore) {
    const VideoFormat pal(System::Pal, Aspect::Standard);
    struct Case {
        int value;
        VideoFormat previous;
        Aspect aspect;
        bool pal;
        QSize frame;
    };
    // By these expectations, 2 and 7 keep the previous format's PAL, 0 gives NTSC even after PAL,
    // and 1 and -3 give PAL with a default-constructed previous format.
    const Case cases[] = {
        {0, pal, Aspect::Standard, false, {640, 480}}, {1, {}, Aspect::Standard, true, {720, 540}},
        {-3, {}, Aspect::Wide, true, {1024, 576}},     {2, pal, Aspect::Standard, true, {640, 480}},
        {7, pal, Aspect::Wide, true, {854, 480}},      {0, pal, Aspect::Wide, false, {854, 480}},
    };
    for (const Case& c : cases) {
        const VideoFormat format = VideoFormat::FromSetting(c.value, c.aspect, c.previous);
        EXPECT_EQ(format.IsPal(), c.pal) << c.value;
        EXPECT_EQ(format.FrameSize(), c.frame) << c.value;
        // Wideness always follows the aspect argument, whatever the previous format was.
        EXPECT_EQ(format.IsWide(), c.aspect == Aspect::Wide) << c.value;
    }
}

TEST(VideoFormatTest, AspectTextIsExactlyFourThreeOrSixteenNine) {
    Aspect aspect = Aspect::Standard;
    // Surrounding spaces are trimmed, but the near-misses listed below must all fail.
    EXPECT_TRUE(VideoFormat::ParseAspect(" 16:9 ", &aspect));
    EXPECT_EQ(aspect, Aspect::Wide);
    EXPECT_TRUE(VideoFormat::ParseAspect("4:3", &aspect));
    EXPECT_EQ(aspect, Aspect::Standard);
    for (const char* bad : {"", "16/9", "wide", "1.78", "16:10", "0"})
        EXPECT_FALSE(VideoFormat::ParseAspect(bad, &aspect)) << bad;
    EXPECT_EQ(VideoFormat::AspectText(Aspect::Wide), "16:9");
    // WithAspect keeps the system and replaces only the aspect, which is checked through equality
    // with a freshly built format.
    EXPECT_EQ(VideoFormat(System::Pal, Aspect::Wide).WithAspect(Aspect::Standard),
              VideoFormat(System::Pal, Aspect::Standard));
}

} // namespace
