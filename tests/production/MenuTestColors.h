#pragma once
#include <QImage>

// Flat pictures in plain colours for the menu tests: saturated channels come
// through resampling unchanged, so pixels can be compared exactly.
namespace MenuColors {
inline const QRgb kRed = qRgb(255, 0, 0);
inline const QRgb kGreen = qRgb(0, 255, 0);
inline const QRgb kBlue = qRgb(0, 0, 255);
inline const QRgb kWhite = qRgb(255, 255, 255);
inline const QRgb kYellow = qRgb(255, 255, 0);
inline const QRgb kBlack = qRgb(0, 0, 0);

inline QImage Filled(int width, int height, QRgb color) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}
} // namespace MenuColors
