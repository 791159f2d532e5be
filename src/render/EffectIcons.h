#pragma once
#include <QImage>

// The pictogram of a motion effect (code 0..20), `size` logical pixels
// square, drawn at `devicePixelRatio` for high-DPI screens. Transparent
// around the pictogram; an unknown code gives a transparent picture.
QImage EffectIcon(int code, int size, qreal devicePixelRatio = 1.0);
