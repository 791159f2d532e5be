#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The EXIF orientation tag: how the picture a file stores is turned to be
// seen upright. 1 is "as stored"; 2-4 mirror or half-turn it; 5-8 also swap
// its width and height (6: a quarter turn clockwise, as phones held upright
// write it; 8: a quarter turn anticlockwise).
namespace ExifOrientation {

constexpr int kAsStored = 1;

// The orientation the EXIF data of a file records, by the coder its content
// was sniffed as: "JPEG" (the APP1 segment), "PNG" (the eXIf chunk), "WEBP"
// (the EXIF chunk) and "TIFF" (the first directory). 1 for other coders,
// for files without the tag and for a value outside 1-8. Reads the headers
// only; never allocates more than a few bytes.
int Read(const QByteArray& bytes, const QString& coder);
// The orientation a TIFF-structured block ("II*\0" or "MM\0*" first) holds in
// its first directory, or 1.
int FromTiffBlock(const char* data, qsizetype size);

bool SwapsSides(int orientation);
QSize UprightSize(QSize stored, int orientation);
// The stored picture turned upright.
QImage ToUpright(const QImage& stored, int orientation);

} // namespace ExifOrientation
