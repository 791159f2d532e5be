#pragma once
#include "core/CameraFrame.h"
#include <QRectF>
#include <QSize>

// A custom camera move: the view glides from a start frame to an end frame
// over the slide's effect time, slow at both ends, by fractions of a pixel.
// Stateless.

// The frame the camera shows at frame k of `frameCount`: the first frame is
// `start`, the last `end`. The centre moves with the eased progress and the
// size changes by the same ratio each step, so a zoom looks even.
CameraFrame CameraFrameAt(const CameraFrame& start, const CameraFrame& end, int k, int frameCount);

// Where a slide of `slideSize` is drawn so that `frame` of it fills the
// whole slide area.
QRectF CameraPlacement(const CameraFrame& frame, QSize slideSize);
