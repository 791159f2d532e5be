#pragma once
#include "core/CameraFrame.h"
#include "core/SlideTiming.h"
#include "core/TAdjust.h"
#include <QString>
#include <cstdint>

// One slide of an album: the photo, its motion effect code (0 "None" to 20,
// or 21 "Custom": the camera move below), its slide record (adjustments and
// texts), its own display and transition times when it has them, and how it
// comes in (a transition code, 0 the cross-fade). A plain record: a project
// file keeps it as the keys "PhotoN", "TransN", "Adjust...N" and
// "TextCountN...", and the newer "PhotoTimeN", "TransitionTimeN",
// "TransitionN", "CameraStartN" and "CameraEndN" only when they differ from
// the album's way.
struct TSlide {
    // Transition codes 0..kTransitionCodes-1: the cross-fade, dip to black,
    // four wipes, four pushes and the zoom-through.
    static constexpr int32_t kTransitionCodes = 11;

    QString Path;
    int32_t Effect = 0;
    TAdjust Adjust;
    SlideTiming::PhotoTimes Times;
    int32_t Transition = 0;
    CameraMove Camera;

    bool operator==(const TSlide&) const = default;
};
