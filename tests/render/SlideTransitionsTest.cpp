#include "render/SlideTransitions.h"
#include "render/CameraMove.h"
#include "render/TransitionEffects.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

const QSize kFrame(640, 480);
constexpr int kFrames = 30; // one second at 30 frames a second; frame 15 is the midpoint

// Every column and row of its own colour, so that where a pixel came from
// can be read back: red and green count the column, blue the row.
QImage Coded(QSize size, int salt) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb(x % 256, (x / 256) * 64 + salt, (y + salt) % 256);
    }
    return picture;
}

QImage Solid(QRgb colour) {
    QImage picture(kFrame, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int i = 0; i < a.width() * 4; ++i)
            largest = std::max(largest, std::abs(a.constScanLine(y)[i] - b.constScanLine(y)[i]));
    return largest;
}

QImage Transition(TransitionKind kind, const QImage& incoming, const QImage& outgoing, int k) {
    QImage result;
    DrawTransition(kind, incoming, outgoing, result, k, kFrames);
    return result;
}

int Blend(int incoming, int outgoing, int weight) {
    const int mix = weight * incoming + (255 - weight) * outgoing;
    return (mix + 1 + (mix >> 8)) >> 8;
}

} // namespace

TEST(SlideTransitions, EveryKindStartsOnTheLastSlideAndEndsOnTheNext) {
    const QImage outgoing = Coded(kFrame, 0);
    const QImage incoming = Coded(kFrame, 7);
    for (int code = 0; code < kTransitionKindCount; ++code) {
        const TransitionKind kind = *TransitionKindFromCode(code);
        EXPECT_EQ(LargestDifference(Transition(kind, incoming, outgoing, 0), outgoing), 0) << code;
        EXPECT_EQ(LargestDifference(Transition(kind, incoming, outgoing, kFrames), incoming), 0) << code;
        EXPECT_FALSE(TransitionName(kind).isEmpty());
    }
    EXPECT_FALSE(TransitionKindFromCode(-1));
    EXPECT_FALSE(TransitionKindFromCode(kTransitionKindCount));
}

TEST(SlideTransitions, CrossFadeIsTheExactBlendItAlwaysWas) {
    const QImage outgoing = Coded(kFrame, 0);
    const QImage incoming = Coded(kFrame, 99);
    for (const int k : {1, 15, 29}) {
        QImage expected;
        CrossFade(incoming, outgoing, expected, k * 255 / kFrames);
        EXPECT_EQ(Transition(TransitionKind::CrossFade, incoming, outgoing, k), expected) << k;
    }
}

// Outgoing slide red, incoming blue: at the midpoint each kind shows what it
// is made of.
TEST(SlideTransitions, MidpointOfEachKind) {
    const QRgb red = qRgb(200, 0, 0);
    const QRgb blue = qRgb(0, 0, 200);
    const QImage outgoing = Solid(red);
    const QImage incoming = Solid(blue);
    struct Case {
        TransitionKind kind;
        QPoint showsIncoming; // a pixel well inside the part the next slide has taken
        QPoint showsOutgoing;
    };
    const Case wipes[] = {
        {TransitionKind::WipeRight, {100, 240}, {540, 240}},
        {TransitionKind::WipeLeft, {540, 240}, {100, 240}},
        {TransitionKind::WipeDown, {320, 60}, {320, 420}},
        {TransitionKind::WipeUp, {320, 420}, {320, 60}},
    };
    for (const Case& c : wipes) {
        const QImage mid = Transition(c.kind, incoming, outgoing, kFrames / 2);
        EXPECT_EQ(mid.pixel(c.showsIncoming), blue) << TransitionName(c.kind).toStdString();
        EXPECT_EQ(mid.pixel(c.showsOutgoing), red) << TransitionName(c.kind).toStdString();
        // The soft edge is centred on the frame's middle.
        const bool across = c.kind == TransitionKind::WipeRight || c.kind == TransitionKind::WipeLeft;
        const QRgb centre = across ? mid.pixel(319, 240) : mid.pixel(320, 239);
        EXPECT_NEAR(qBlue(centre), 100, 4) << TransitionName(c.kind).toStdString();
        EXPECT_NEAR(qRed(centre), 100, 4) << TransitionName(c.kind).toStdString();
    }
    const QImage dip = Transition(TransitionKind::DipToBlack, incoming, outgoing, kFrames / 2);
    EXPECT_EQ(LargestDifference(dip, Solid(qRgb(0, 0, 0))), 0);
    const QImage quarter = Transition(TransitionKind::DipToBlack, incoming, outgoing, kFrames / 4);
    EXPECT_EQ(quarter.pixel(10, 10), qRgb(Blend(0, 200, int(std::lround(7.0 / 15 * 255))), 0, 0));
    const QImage zoom = Transition(TransitionKind::ZoomThrough, incoming, outgoing, kFrames / 2);
    // Half of each, in the middle and at the corner (both slides are grown
    // over the whole frame).
    for (const QPoint at : {QPoint(320, 240), QPoint(0, 0)}) {
        EXPECT_NEAR(qRed(zoom.pixel(at)), 100, 1);
        EXPECT_NEAR(qBlue(zoom.pixel(at)), 100, 1);
    }
}

// Halfway through a push each slide fills half of the frame, moved by
// exactly half of it.
TEST(SlideTransitions, PushesMoveBothSlidesTogether) {
    const QImage outgoing = Coded(kFrame, 0);
    const QImage incoming = Coded(kFrame, 9);
    struct Case {
        TransitionKind kind;
        QPoint at;
        bool fromIncoming;
        QPoint source;
    };
    const Case cases[] = {
        {TransitionKind::PushLeft, {10, 50}, false, {330, 50}},
        {TransitionKind::PushLeft, {400, 50}, true, {80, 50}},
        {TransitionKind::PushRight, {10, 50}, true, {330, 50}},
        {TransitionKind::PushRight, {400, 50}, false, {80, 50}},
        {TransitionKind::PushUp, {50, 10}, false, {50, 250}},
        {TransitionKind::PushUp, {50, 300}, true, {50, 60}},
        {TransitionKind::PushDown, {50, 10}, true, {50, 250}},
        {TransitionKind::PushDown, {50, 300}, false, {50, 60}},
    };
    for (const Case& c : cases) {
        const QImage mid = Transition(c.kind, incoming, outgoing, kFrames / 2);
        const QImage& from = c.fromIncoming ? incoming : outgoing;
        EXPECT_EQ(mid.pixel(c.at), from.pixel(c.source))
            << TransitionName(c.kind).toStdString() << " " << c.at.x() << "," << c.at.y();
    }
}

// A push starts and ends slowly, by fractions of a pixel: no two of its
// first frames are alike, and the steps grow towards the middle.
TEST(SlideTransitions, PushEasesInByFractionsOfAPixel) {
    const QImage outgoing = Coded(kFrame, 0);
    const QImage incoming = Coded(kFrame, 9);
    QImage previous = outgoing;
    for (int k = 1; k <= 3; ++k) {
        QImage frame;
        DrawTransition(TransitionKind::PushLeft, incoming, outgoing, frame, k, 90);
        EXPECT_NE(frame, previous) << k;
        previous = frame;
    }
    EXPECT_LT(EasedProgress(1.0 / 90), 0.5 / 640);
    EXPECT_NEAR(EasedProgress(0.5), 0.5, 1e-12);
    EXPECT_LT(EasedProgress(0.1) - EasedProgress(0.05), EasedProgress(0.55) - EasedProgress(0.5));
}

TEST(SlideTransitions, AResultSharingAnInputLeavesTheInputAlone) {
    const QImage outgoing = Coded(kFrame, 0);
    const QImage incoming = Coded(kFrame, 9);
    const QImage incomingBefore = incoming.copy();
    for (int code = 1; code < kTransitionKindCount; ++code) {
        QImage result = incoming; // shares its pixels, as a still slide's frame does
        DrawTransition(*TransitionKindFromCode(code), incoming, outgoing, result, 10, kFrames);
        EXPECT_EQ(incoming, incomingBefore) << code;
        EXPECT_NE(result.constBits(), incoming.constBits()) << code;
    }
}

TEST(CameraMove, PathRunsFromStartToEndEasedAndEven) {
    const CameraFrame start{0, 0, 1};
    const CameraFrame end{0.5, 0.5, 0.5};
    constexpr int kCount = 151; // frame 75 is the middle
    EXPECT_EQ(CameraFrameAt(start, end, 0, kCount), start);
    const CameraFrame last = CameraFrameAt(start, end, kCount - 1, kCount);
    EXPECT_NEAR(last.X, 0.5, 1e-12);
    EXPECT_NEAR(last.Size, 0.5, 1e-12);
    const CameraFrame middle = CameraFrameAt(start, end, 75, kCount);
    EXPECT_NEAR(middle.Size, std::sqrt(0.5), 1e-12);       // the zoom is even: half of it by ratio
    EXPECT_NEAR(middle.X + middle.Size / 2, 0.625, 1e-12); // the centre is halfway
    EXPECT_NEAR(middle.Y + middle.Size / 2, 0.625, 1e-12);
    // Slow at both ends, fastest in the middle.
    const auto step = [&](int k) {
        return CameraFrameAt(start, end, k + 1, kCount).X - CameraFrameAt(start, end, k, kCount).X;
    };
    EXPECT_LT(step(0), step(74) / 10);
    EXPECT_LT(step(kCount - 2), step(74) / 10);
    // Every frame of the way stays on the slide.
    for (int k = 0; k < kCount; ++k) {
        const CameraFrame at = CameraFrameAt(start, end, k, kCount);
        EXPECT_GE(at.X, 0);
        EXPECT_LE(at.X + at.Size, 1 + 1e-12);
    }
}

TEST(CameraMove, FramesOutsideTheSlideAreKeptOnIt) {
    struct Case {
        CameraFrame given;
        CameraFrame kept;
    };
    const Case cases[] = {
        {{0.9, 0.2, 0.5}, {0.5, 0.2, 0.5}},
        {{-0.3, -1, 0.4}, {0, 0, 0.4}},
        {{0.2, 0.2, 0}, {0.2, 0.2, CameraFrame::kSmallestSize}},
        {{0.3, 0.3, 2}, {0, 0, 1}},
        {{NAN, INFINITY, NAN}, {0, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.given.Clamped(), c.kept) << c.given.X << " " << c.given.Y << " " << c.given.Size;
}

TEST(CameraMove, PlacementFillsTheFrameWithThePartLookedAt) {
    EXPECT_EQ(CameraPlacement({0.25, 0.25, 0.5}, kFrame), QRectF(-320, -240, 1280, 960));
    EXPECT_EQ(CameraPlacement({0, 0, 1}, kFrame), QRectF(0, 0, 640, 480));
}
