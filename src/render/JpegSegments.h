#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The application segments of a JPEG file's header, up to the start of the
// picture data: the payloads (after marker and length) of each segment with
// marker `marker` (0xE1 for EXIF, 0xE2 for ICC profiles) whose payload starts
// with `prefix`. The views point into `bytes`. A header cut short or damaged
// ends the walk; what was found before stays.
QList<QByteArrayView> JpegSegments(const QByteArray& bytes, int marker, QByteArrayView prefix);
