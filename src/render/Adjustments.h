#pragma once
#include "core/TAdjust.h"
#include <QImage>
#include <QString>

// The eight adjustment values of a slide record applied to a picture, and
// the side file in which a menu background picture keeps its record.

// Brightness, contrast, gamma, colour balance, then rotation and flip, each
// skipped when neutral; integer arithmetic with every channel clamped to
// 0..255. The picture becomes Format_RGB32 if it was not. Texts are not drawn.
// A Gamma of 0 or below has no defined exponent and is skipped.
void ApplyAdjustments(QImage& picture, const TAdjust& adjust);
// ApplyAdjustments, then the record's texts laid out on a canvas of the
// rendering frame size `frameSize` and stretched over the picture (a
// thumbnail shows them scaled down with the photo).
void AdjustThumbnail(QImage& picture, const TAdjust& adjust, QSize frameSize);

// The side file of a picture: its path with the extension replaced by
// ".ini" (appended when the name has none).
QString SideFilePath(const QString& picturePath);
// Reads the side file into `adjust`; missing keys read as 0 (texts too).
// False and `adjust` unchanged when there is no side file; false with
// `error` set when it cannot be read. True when it was read: a value that is
// not a whole number ends the read there, the values read before it stay in
// `adjust` and `error` names the file, section and key (callers report it but
// keep the record rather than resetting it as for a missing file).
bool ReadSideFile(TAdjust& adjust, const QString& picturePath, QString* error = nullptr);
// Writes all eight values and all ten texts into the side file, keeping any
// other keys it holds. The file is replaced atomically; on failure the old
// file stays and `error` names the file.
bool WriteSideFile(const TAdjust& adjust, const QString& picturePath, QString* error = nullptr);
