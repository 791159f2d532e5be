#pragma once
#include <QImage>
#include <QRectF>

// Draws `picture` stretched over `rect` (fractions of a pixel count) into
// `target` with bilinear filtering, as QPainter does with smooth pixmap
// transforms and no rotation: every target pixel whose centre lies inside
// `rect` takes the picture's colour at the matching point (the picture's
// edges repeat outwards); the other pixels stay as they are. Both pictures
// must be Format_RGB32; returns false, drawing nothing, when they are not or
// when there is nothing to draw from. Safe to call from several threads.
bool DrawScaledBilinear(QImage& target, const QRectF& rect, const QImage& picture);

// The ways the drawing can be done, for tests and benchmarks that compare
// them. All agree within one level per channel. `Best` is what DrawScaledBilinear takes:
// the widest vectors the processor has (AVX-512 with byte permutes, AVX2 or
// SSSE3), or the portable way (a row mix, then the columns pixel by pixel)
// without SSSE3 and for pictures shrunk to less than half.
enum class ScaledDrawPath { Best, Portable, Ssse3, Avx2, Avx512 };
// Whether this processor can take `path`.
bool ScaledDrawPathSupported(ScaledDrawPath path);
// DrawScaledBilinear the way `path` says (an unsupported way draws nothing
// and returns false).
bool DrawScaledBilinearBy(ScaledDrawPath path, QImage& target, const QRectF& rect, const QImage& picture);

// The target pixels DrawScaledBilinear draws for `rect`: those whose centre
// lies inside it. Empty when there are none or `rect` is not drawable.
QRect CoveredPixels(const QRectF& rect, QSize targetSize);
