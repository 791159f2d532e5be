#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

// Loads a picture file of any supported format into a Format_RGB32 QImage,
// upright and in sRGB: JPEG through TurboJPEG (decoded at a reduced DCT
// scale when the caller will shrink it anyway), HEIC and AVIF through
// libheif, WebP, the other raster formats and WMF through Magick++, camera
// raw through LibRaw, EMF
// through libemf2svg and Qt Svg. The EXIF orientation is applied before
// anyone sees the picture (its size included), and an embedded ICC profile
// converts the colours to sRGB. Transparent pictures are flattened on white.
// The slide record's Rotate is the user's rotation on top of that.
//
// Every call has its own decoder state, so several threads may load at once.
class PictureLoader {
public:
    // Pictures with more pixels than this are refused before any allocation.
    static constexpr qint64 kMaxPixels = 300'000'000;
    // Files larger than this are refused without being read.
    static constexpr qint64 kMaxFileBytes = 1024LL * 1024 * 1024;

    // Given the full size of the upright picture, the size the caller will
    // resample it to (an empty size when it keeps the full size).
    using TargetForSize = std::function<QSize(QSize fullSize)>;

    // Loads `path` into `out`. With a `targetSize`, a JPEG may come out
    // smaller than the file's picture, at the smallest DCT scale that keeps at
    // least twice the target in both directions. On failure `out` is left
    // untouched and `error` (when given) says why.
    static bool Load(const QString& path, QImage& out, QSize targetSize = {}, QString* error = nullptr);
    // As Load, with the target chosen once the picture's full size is known.
    static bool LoadFitted(const QString& path, QImage& out, const TargetForSize& targetFor,
                           QString* error = nullptr);

    // Extensions "Add Directory" collects, in this order, without the dot:
    // the classic ones, then tiff, heic, heif, avif, webp and the camera raw
    // formats (dng, cr2, cr3, nef, arw, raf, orf, rw2).
    static QStringList AddDirectoryExtensions();
    // Every extension Load reads: the above plus ico and cur.
    static QStringList SupportedExtensions();
    // The files of `folder` (not of its sub-folders) with an "Add Directory"
    // extension, letter case ignored, as full paths sorted ignoring case.
    static QStringList CollectFolder(const QString& folder);
};
