#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

// How one slide gives way to the next over the transition time. The stored
// code is the enum's value; a slide without one cross-fades, as every slide
// did before there was a choice.
enum class TransitionKind : int32_t {
    CrossFade = 0,
    DipToBlack = 1,
    WipeLeft = 2, // the edge travels leftwards: the next slide appears at the right first
    WipeRight = 3,
    WipeUp = 4,
    WipeDown = 5,
    PushLeft = 6, // the next slide pushes the last one out towards the left
    PushRight = 7,
    PushUp = 8,
    PushDown = 9,
    ZoomThrough = 10,
};
constexpr int kTransitionKindCount = 11;

// The kind a stored code names; nothing for a code outside 0..10.
std::optional<TransitionKind> TransitionKindFromCode(int code);
// Display name ("Cross-fade", "Dip to Black", "Wipe Left" ...), translated.
QString TransitionName(TransitionKind kind);

// Frame `k` of the `frameCount` frames of a transition from `outgoing` to
// `incoming` (both Format_RGB32 of one size), into `result`. Frame 0 shows
// the outgoing slide; the incoming one has taken over by frame frameCount.
// The cross-fade is exactly CrossFade with k * 255 / frameCount; the moving
// kinds ease in and out and move by fractions of a pixel. `result` may share
// pixels with either input: it then gets a picture of its own. Called on the
// renderer's thread.
void DrawTransition(TransitionKind kind, const QImage& incoming, const QImage& outgoing, QImage& result,
                    int k, int frameCount);

// The eased share 0..1 of a move at `t` in 0..1: slow at both ends, with
// the speed of a raised cosine. Pans of a custom camera move use it too.
double EasedProgress(double t);
