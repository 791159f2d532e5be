#pragma once
#include "core/CameraFrame.h"
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>

// The 21 motion effects drawn over a composed slide, and the cross-fade
// between two slides. Stateless; called on the renderer's thread per frame.

// Where the slide is drawn for one frame of an effect, and its turn.
struct EffectPlacement {
    QRectF rect;
    double angleDegrees = 0; // positive turns clockwise on screen
    bool valid = false;      // false for codes outside 0..21
};

// Display name of an effect code ("None", "Right" ... "Turn Right, Zoom-").
QString EffectName(int code);
// Geometry of frame k of an effect of `frameCount` frames over a slide of
// `slideSize`, with the effects' `amplitude` in pixels. A slide `scale` times
// the working frame moves and zooms `scale` times as far (its turns stay the
// same), so it looks as the working frame does.
// Code 21, "Custom", moves along `camera` (without one it stays still).
EffectPlacement EffectGeometry(int code, int k, int frameCount, QSize slideSize, int amplitude,
                               double scale = 1.0, const CameraMove* camera = nullptr);

// Draws frame k of the effect into `frame`, which gets `frameSize` and the
// background colour first. An invalid code gives a frame of the background.
void RenderEffectFrame(const QImage& slide, QImage& frame, int k, int32_t backColor, int code, int frameCount,
                       QSize frameSize, int amplitude, double scale = 1.0,
                       const CameraMove* camera = nullptr);

// result = (a * incoming + (255 - a) * outgoing) / 255 for every byte. The
// pictures share one size; `result` may be `incoming` or `outgoing`.
void CrossFade(const QImage& incoming, const QImage& outgoing, QImage& result, int a);
