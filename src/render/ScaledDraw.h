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
