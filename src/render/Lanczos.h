#pragma once
#include <QImage>

// Lanczos-3 resampling of a Format_RGB32 picture (other formats are converted
// first) to exactly width x height. Returns a null image when either size is
// not positive or memory runs out. Safe to call from several threads.
QImage ResampleLanczos(const QImage& source, int width, int height);
