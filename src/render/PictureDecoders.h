#pragma once
#include "render/PictureLoader.h"
#include <QByteArray>

// The decoders behind PictureLoader, one per library. Each reads a whole
// file held in memory, leaves `out` untouched and sets `error` on failure,
// and refuses pictures above PictureLoader::kMaxPixels before allocating.
namespace PictureDecoders {

enum class JpegResult { Decoded, Failed, NeedsMagick };

// Baseline and progressive JPEG in YCbCr or grey. CMYK and YCCK files are
// left to Magick++ (NeedsMagick).
JpegResult DecodeJpeg(const QByteArray& bytes, QImage& out, const PictureLoader::TargetForSize& targetFor,
                      QString* error);
// Any raster format ImageMagick reads, named by its coder ("PNG", "TGA" ...).
bool DecodeWithMagick(const QByteArray& bytes, const QString& coder, QImage& out, QString* error);
// Canon raw through LibRaw, at half size when the target allows it.
bool DecodeCanonRaw(const QByteArray& bytes, QImage& out, const PictureLoader::TargetForSize& targetFor,
                    QString* error);
// Enhanced metafile, converted to SVG and drawn on white at its frame size.
bool DecodeEmf(const QByteArray& bytes, QImage& out, QString* error);

// The coder a file's first bytes identify ("JPEG", "PNG", "EMF" ...), or an
// empty string for formats without a signature (TGA, WBMP) and non-pictures.
QString SniffFormat(const QByteArray& bytes);

// True when width x height is a size a decoder may allocate.
bool IsAcceptableSize(qint64 width, qint64 height);
QString TooLargeMessage(qint64 width, qint64 height);

} // namespace PictureDecoders
