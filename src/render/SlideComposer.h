#pragma once
#include "core/TAdjust.h"
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

// Turns one slide (a photo path and its record) into a still picture of a
// given size: fitted with a margin, resampled with Lanczos-3, adjusted and
// centred on the background colour. Every call has its own loader state, so
// the renderer, the production thread and the user-interface thread may
// compose at once.

// The text that names a blank slide.
inline const QString kBlankSlide = QStringLiteral("0");

// Where a photo of `photoSize` lands in a width x height picture with
// `margin` (may be negative) once turned by `rotate` quarter turns: the
// fitted size and its top-left corner (which may lie outside the picture).
// A margin below minus the larger side of the picture counts as that.
QRect FitSlide(QSize photoSize, int rotate, int width, int height, int margin);

// Composes without texts. `target` becomes width x height, Format_RGB32.
// Path "0" gives a picture of the background colour (0x00BBGGRR). A missing
// file or one that cannot be decoded fails and leaves `target` untouched.
bool ComposeSlide(const QString& path, QImage& target, int32_t backColor, int margin, const TAdjust& adjust,
                  int height, int width, QString* error = nullptr);
// The renderer's form: ComposeSlide at the frame size with `cutting` as the
// margin, then the slide's texts on a frame-sized canvas (halved with `half`).
bool ComposeFrame(const QString& path, QImage& target, int32_t backColor, bool half, const TAdjust& adjust,
                  int frameWidth, int frameHeight, int cutting);

// How many times the working frame `layout` fits into `frame` (both ways, the
// smaller), and where the working frame then lies, centred. 1 and (0, 0)
// without a layout size.
double LayoutScale(QSize frame, QSize layout);
QPoint LayoutOrigin(QSize frame, QSize layout);
// ComposeFrame for a frame larger than the working frame the slide was laid
// out on (an HD video of a DVD project): the margin and the texts scaled by
// LayoutScale, the texts placed on the centred working frame.
bool ComposeScaledFrame(const QString& path, QImage& target, int32_t backColor, const TAdjust& adjust,
                        QSize frameSize, QSize layoutSize, int cutting);
