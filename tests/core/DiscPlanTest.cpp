#include "core/DiscPlan.h"
#include <gtest/gtest.h>

namespace {

// A project of `hours` of slideshow in albums of one hour (the last one
// shorter), 5-second slides with 1-second blank ends, and a menu of
// `menuSeconds`.
DiscPlan::Input Project(double hours, int menuSeconds = 40, bool pal = false) {
    const int rate = pal ? 25 : 30;
    DiscPlan::Input input;
    input.pal = pal;
    input.titleFrames = qint64(hours * 3600 * rate);
    input.titleCount = std::max(1, static_cast<int>(std::ceil(hours)));
    input.blankFrames = input.titleCount * qint64(rate / 2 + 3 * rate);
    input.menuFrames = qint64(menuSeconds) * rate;
    return input;
}

qint64 Room() {
    return static_cast<qint64>(DiscPlan::kDiscBytes / 1.02);
}

} // namespace

// The usual rate is the one the encoder has always used: 0.02 MB of disc a
// frame less the 192 kbit/s sound.
TEST(DiscPlanTest, UsualRateIsTheEncodersOwn) {
    EXPECT_EQ(DiscPlan::DefaultVideoBitRate(false), 4836136);
    EXPECT_EQ(DiscPlan::DefaultVideoBitRate(true), 4002304);
}

struct PlanCase {
    const char* name;
    double hours;
    bool pal;
    bool lowered;
    int minRateKbps, maxRateKbps; // expected planned rate range
};

// Short projects keep the usual rate; long ones get a lower rate that fills
// the disc up to its margin; too long ones are refused at the floor.
TEST(DiscPlanTest, RateFollowsTheLength) {
    const PlanCase cases[] = {
        {"10 minutes NTSC", 1.0 / 6, false, false, 4836, 4836},
        {"1 hour NTSC", 1, false, false, 4836, 4836},
        {"1 hour 55 NTSC", 1.0 + 55.0 / 60, false, false, 4836, 4836},
        {"2 hours NTSC", 2, false, true, 4700, 4836},
        {"3 hours NTSC", 3, false, true, 3000, 3300},
        {"5 hours NTSC", 5, false, true, 2000, 2000},
        {"2 hours PAL", 2, true, false, 4002, 4002},
        {"3 hours PAL", 3, true, true, 3000, 3300},
    };
    for (const PlanCase& c : cases) {
        const DiscPlan plan = DiscPlan::Make(Project(c.hours, 40, c.pal));
        EXPECT_EQ(plan.Lowered(), c.lowered) << c.name;
        EXPECT_GE(plan.VideoBitRate() / 1000, c.minRateKbps) << c.name;
        EXPECT_LE(plan.VideoBitRate() / 1000, c.maxRateKbps) << c.name;
        EXPECT_LE(plan.VideoBitRate(), DiscPlan::DefaultVideoBitRate(c.pal)) << c.name;
        if (!plan.Fits()) continue;
        EXPECT_LE(plan.PredictedBytes(), Room()) << c.name << ": fits with the margin";
        if (plan.Lowered())
            EXPECT_GT(plan.PredictedBytes(), Room() - 1'000'000)
                << c.name << ": a lowered rate fills the disc";
    }
}

// A refused project is told the whole minutes to remove: removing them makes
// it fit, one minute fewer does not.
TEST(DiscPlanTest, RefusalNamesTheMinutesToRemove) {
    for (const double hours : {4.6, 5.0, 8.0}) {
        const DiscPlan::Input input = Project(hours);
        const DiscPlan plan = DiscPlan::Make(input);
        ASSERT_FALSE(plan.Fits()) << hours;
        ASSERT_GE(plan.MinutesToRemove(), 1);
        const auto without = [&](int minutes) {
            DiscPlan::Input shorter = input;
            shorter.titleFrames -= qint64(minutes) * 60 * 30;
            return DiscPlan::Make(shorter);
        };
        EXPECT_TRUE(without(plan.MinutesToRemove()).Fits()) << hours;
        EXPECT_FALSE(without(plan.MinutesToRemove() - 1).Fits()) << hours;
        EXPECT_NE(
            plan.RefusalMessage().indexOf(QString("remove at least %1 minutes").arg(plan.MinutesToRemove())),
            -1)
            << plan.RefusalMessage().toStdString();
    }
}

// The floor itself: the longest project that still starts runs at 2 Mbit/s,
// a little more is refused.
TEST(DiscPlanTest, FloorIsTwoMegabits) {
    double fits = 3, refused = 6;
    while (refused - fits > 1.0 / 3600) {
        const double middle = (fits + refused) / 2;
        (DiscPlan::Make(Project(middle)).Fits() ? fits : refused) = middle;
    }
    EXPECT_NEAR(DiscPlan::Make(Project(fits)).VideoBitRate(), DiscPlan::kFloorVideoBitRate, 1000);
    EXPECT_GT(fits, 4.4) << "about 4 hours 30 minutes fit at the floor";
    EXPECT_LT(fits, 4.7);
}

// A long menu takes its room from the titles.
TEST(DiscPlanTest, MenuCounts) {
    const DiscPlan shortMenu = DiscPlan::Make(Project(3, 30));
    const DiscPlan longMenu = DiscPlan::Make(Project(3, 600));
    EXPECT_LT(longMenu.VideoBitRate(), shortMenu.VideoBitRate());
    EXPECT_LE(longMenu.PredictedBytes(), Room());
}

TEST(DiscPlanTest, SizeText) {
    EXPECT_EQ(DiscPlan::SizeText(0), "0.00 GB of 4.70 GB");
    EXPECT_EQ(DiscPlan::SizeText(4'612'345'678), "4.61 GB of 4.70 GB");
}
