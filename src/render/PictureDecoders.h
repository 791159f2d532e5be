#pragma once
#include "render/PictureLoader.h"
#include <QByteArray>

// The decoders behind PictureLoader, one per library. Each reads a whole
// file held in memory, fills `out` only on success and sets `error` on
// failure, and refuses pictures above PictureLoader::kMaxPixels before
// allocating.
namespace PictureDecoders {

// A picture as the file stores it, with what the loader still does to it.
struct Decoded {
    QImage picture; // Format_RGB32, as stored
    // The EXIF orientation that turns `picture` upright. On entry, what the
    // file's EXIF data says; a decoder that knows better (camera raw) sets it.
    int orientation = 1;
    // The ICC profile the colours are in (empty: sRGB).
    QByteArray iccProfile;
};

enum class JpegResult { Decoded, Failed, NeedsMagick };

// Baseline and progressive JPEG in YCbCr or grey. CMYK and YCCK files are
// left to Magick++ (NeedsMagick).
JpegResult DecodeJpeg(const QByteArray& bytes, Decoded& out, const PictureLoader::TargetForSize& targetFor,
                      QString* error);
// Any raster format ImageMagick reads, named by its coder ("PNG", "WEBP" ...).
bool DecodeWithMagick(const QByteArray& bytes, const QString& coder, Decoded& out, QString* error);
// HEIC and AVIF through libheif, turned upright by the file's own
// transformations.
bool DecodeHeif(const QByteArray& bytes, Decoded& out, QString* error);
// Camera raw through LibRaw: at half size when the target allows it, or the
// camera's embedded preview when that is at least twice the target.
bool DecodeCameraRaw(const QByteArray& bytes, Decoded& out, const PictureLoader::TargetForSize& targetFor,
                     QString* error);
// Enhanced metafile, converted to SVG and drawn on white at its frame size.
bool DecodeEmf(const QByteArray& bytes, QImage& out, QString* error);

// The coder a file's first bytes identify ("JPEG", "PNG", "HEIC", "RAW" ...),
// or an empty string for formats without a signature (TGA, WBMP) and
// non-pictures. TIFF-structured camera raw files sniff as "TIFF".
QString SniffFormat(const QByteArray& bytes);

// The picture size the header of a PNG, GIF, BMP, PSD, TIFF or WebP file
// names, or an empty size (other coders, a header cut short).
QSize HeaderSize(const QByteArray& bytes, const QString& coder);

// The target size for a picture stored at `stored` that is shown turned by
// `orientation`: the caller's target for the upright size, turned back.
QSize StoredTarget(const PictureLoader::TargetForSize& targetFor, QSize stored, int orientation);

// True when width x height is a size a decoder may allocate.
bool IsAcceptableSize(qint64 width, qint64 height);
QString TooLargeMessage(qint64 width, qint64 height);

} // namespace PictureDecoders
