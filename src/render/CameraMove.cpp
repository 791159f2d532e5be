#include "render/CameraMove.h"
#include "render/SlideTransitions.h"
#include <algorithm>
#include <cmath>

CameraFrame CameraFrameAt(const CameraFrame& start, const CameraFrame& end, int k, int frameCount) {
    const CameraFrame from = start.Clamped();
    const CameraFrame to = end.Clamped();
    const double t =
        frameCount > 1 ? EasedProgress(double(std::clamp(k, 0, frameCount - 1)) / (frameCount - 1)) : 0.0;
    const double centreX = from.X + from.Size / 2 + t * (to.X + to.Size / 2 - from.X - from.Size / 2);
    const double centreY = from.Y + from.Size / 2 + t * (to.Y + to.Size / 2 - from.Y - from.Size / 2);
    // Geometric in between: never larger than the straight line between the
    // two sizes, so a frame between two frames inside the slide stays inside.
    const double size = from.Size * std::pow(to.Size / from.Size, t);
    return CameraFrame{centreX - size / 2, centreY - size / 2, size}.Clamped();
}

QRectF CameraPlacement(const CameraFrame& frame, QSize slideSize) {
    const CameraFrame kept = frame.Clamped();
    const double width = slideSize.width() / kept.Size;
    const double height = slideSize.height() / kept.Size;
    return {-kept.X * width, -kept.Y * height, width, height};
}
