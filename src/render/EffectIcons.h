#pragma once
#include <QImage>

// The pictogram of a motion effect (code 0..20, 21 the custom camera move), `size` logical pixels
// square, drawn at `devicePixelRatio` for high-DPI screens (the picture has
// that ratio set). Light marks on a dark rounded square: an arrow for a pan,
// the frame's corners pointing out or in for a zoom, a curved arrow for a
// turn, a photo for the still slide, a frame within the frame for the
// custom move. An unknown code gives a transparent
// picture. Crisp at 16 and 32 logical pixels.
QImage EffectIcon(int code, int size, qreal devicePixelRatio = 1.0);
