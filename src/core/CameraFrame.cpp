#include "core/CameraFrame.h"
#include <algorithm>
#include <cmath>

CameraFrame CameraFrame::Clamped() const {
    CameraFrame frame;
    frame.Size = std::isfinite(Size) ? std::clamp(Size, kSmallestSize, 1.0) : 1.0;
    const double room = 1 - frame.Size;
    frame.X = std::isfinite(X) ? std::clamp(X, 0.0, room) : 0.0;
    frame.Y = std::isfinite(Y) ? std::clamp(Y, 0.0, room) : 0.0;
    return frame;
}
