#pragma once
#include <QByteArray>
#include <QImage>

// Turns pictures made in another colour space (an ICC profile embedded by a
// phone or camera: Display P3, Adobe RGB, a printer's CMYK) into sRGB, the
// space the rest of the program and the video encoders take every picture
// to be in. Uses LittleCMS 2. A picture without a profile is taken as sRGB.
//
// Transforms are made once per distinct profile and shared between threads.
namespace ColorProfile {

// The ICC profile a JPEG carries in its APP2 segments, put back together
// from its numbered parts; empty when it has none or the parts do not fit.
QByteArray FromJpeg(const QByteArray& bytes);

// Converts an RGB32 picture made in `profile` to sRGB in place. A profile
// that is empty, describes sRGB itself, is not an RGB profile or cannot be
// parsed leaves the picture as it is. False only when the profile was
// unusable (the picture is then shown as sRGB).
bool RgbToSrgb(QImage& picture, const QByteArray& profile);

// Converts CMYK samples (4 bytes a pixel, 0 = no ink, rows of `width`
// pixels without padding) made in a CMYK `profile` into `picture`, an RGB32
// picture of the same size. False, with `picture` untouched, when the
// profile is not a usable CMYK profile.
bool CmykToSrgb(const uchar* cmyk, QImage& picture, const QByteArray& profile);

// True when `profile` parses and is a CMYK profile.
bool IsCmykProfile(const QByteArray& profile);

} // namespace ColorProfile
