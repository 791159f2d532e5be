/*
 * Turns a file path into an upright sRGB picture. The whole file is read into memory, and a coder
 * is chosen from its first bytes or, failing that, its extension. The EXIF orientation is read
 * before decoding and handed to the decoder, which may replace it. One decoder then fills a
 * Decoded, whose ICC profile is applied before the orientation is turned upright. The kFormats
 * table drives both the extension-to-coder lookup and the two extension lists, and CollectFolder
 * filters a folder's files by the first of those lists.
 */
#include "render/PictureLoader.h"
#include "core/RegularFile.h"
#include "render/ColorProfile.h"
#include "render/ExifOrientation.h"
#include "render/PictureDecoders.h"
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace {

// One row of kFormats: a lower-case extension without the dot, and the coder name that Decode
// dispatches on.
struct FormatEntry {
    const char* extension;
    const char* coder;
};

// The "Add Directory" extensions: the classic ones in their fixed order,
// then those of today's phones and cameras (and ".tiff"); then ico and cur,
// which load but are not collected from folders.
const FormatEntry kFormats[] = {
    {"jpg", "JPEG"},  {"jpeg", "JPEG"}, {"bmp", "BMP"},   {"psd", "PSD"},   {"tga", "TGA"}, {"gif", "GIF"},
    {"png", "PNG"},   {"tif", "TIFF"},  {"pcx", "PCX"},   {"wmf", "WMF"},   {"emf", "EMF"}, {"pxm", "PNM"},
    {"wbmp", "WBMP"}, {"jp2", "JP2"},   {"j2k", "J2K"},   {"dcx", "DCX"},   {"crw", "RAW"}, {"tiff", "TIFF"},
    {"heic", "HEIC"}, {"heif", "HEIC"}, {"avif", "AVIF"}, {"webp", "WEBP"}, {"dng", "RAW"}, {"cr2", "RAW"},
    {"cr3", "RAW"},   {"nef", "RAW"},   {"arw", "RAW"},   {"raf", "RAW"},   {"orf", "RAW"}, {"rw2", "RAW"},
    {"ico", "ICO"},   {"cur", "CUR"},
};
// The last two rows (ico, cur) are left out of Add Directory, so they must stay at the end of
// kFormats; 32 rows give 30 collected extensions.
constexpr int kAddDirectoryCount = int(std::size(kFormats)) - 2;

// Linear search for the first row matching the lower-cased suffix; an empty or unknown suffix
// yields an empty coder.
QString CoderForExtension(const QString& suffix) {
    const QString lower = suffix.toLower();
    for (const FormatEntry& entry : kFormats)
        if (lower == entry.extension) return entry.coder;
    return {};
}

// The content decides where it is known (a PNG saved as ".jpg" still loads);
// formats without a signature go by their extension, and so do camera raw
// files built like TIFF files (DNG, CR2, NEF, ARW).
QString CoderFor(const QByteArray& bytes, const QString& path) {
    const QString sniffed = PictureDecoders::SniffFormat(bytes);
    const QString byExtension = CoderForExtension(QFileInfo(path).suffix());
    // For example, "shot.nef" sniffs as TIFF but maps to RAW by its extension, so LibRaw gets it,
    // while "scan.tif" stays TIFF.
    if (sniffed == "TIFF" && byExtension == "RAW") return byExtension;
    // A TGA file sniffs empty and takes TGA from its extension; with neither a signature nor a
    // known extension, the empty result makes LoadFitted refuse the file.
    return sniffed.isEmpty() ? byExtension : sniffed;
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error) {
    QString why;
    if (!RegularFile::Read(path, PictureLoader::kMaxFileBytes, bytes, &why)) {
        // RegularFile's generic reason is reworded for a picture; any other reason is passed on
        // unchanged.
        if (why == "is too large") why = "is too large to be a picture";
        if (error) *error = QString("\"%1\" %2").arg(path, why);
        return false;
    }
    // An empty file is refused here rather than handed to the sniffer and decoders.
    if (bytes.isEmpty()) {
        if (error) *error = QString("\"%1\" is empty").arg(path);
        return false;
    }
    return true;
}

bool Decode(const QByteArray& bytes, const QString& coder, PictureDecoders::Decoded& out,
            const PictureLoader::TargetForSize& targetFor, QString* error) {
    using namespace PictureDecoders;
    // CMYK and YCCK JPEGs come back as NeedsMagick and fall through to the Magick++ call at the
    // end, with the coder still "JPEG".
    if (coder == "JPEG") {
        const JpegResult result = DecodeJpeg(bytes, out, targetFor, error);
        if (result != JpegResult::NeedsMagick) return result == JpegResult::Decoded;
    }
    if (coder == "RAW") return DecodeCameraRaw(bytes, out, targetFor, error);
    if (coder == "HEIC" || coder == "AVIF") return DecodeHeif(bytes, out, error);
    // The EMF decoder fills only the picture, so the orientation stays as read from EXIF and the
    // profile stays empty, meaning sRGB.
    if (coder == "EMF") return DecodeEmf(bytes, out.picture, error);
    return DecodeWithMagick(bytes, coder, out, error);
}

} // namespace

bool PictureLoader::Load(const QString& path, QImage& out, QSize targetSize, QString* error) {
    // A fixed target, whatever the picture's full size turns out to be; the default empty size
    // keeps the full size.
    return LoadFitted(
        path, out, [targetSize](QSize) { return targetSize; }, error);
}

bool PictureLoader::LoadFitted(const QString& path, QImage& out, const TargetForSize& targetFor,
                               QString* error) {
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes, error)) return false;
    const QString coder = CoderFor(bytes, path);
    if (coder.isEmpty()) {
        if (error) *error = QString("\"%1\" is not a picture of a supported format").arg(path);
        return false;
    }
    PictureDecoders::Decoded decoded;
    // Read before decoding: decoders see it in `decoded`, and camera raw replaces it with the
    // rotation LibRaw reports.
    decoded.orientation = ExifOrientation::Read(bytes, coder);
    QString why;
    // Decoders write their reason to a local string so it can be prefixed with the path, even when
    // the caller passed no error pointer.
    if (!Decode(bytes, coder, decoded, targetFor, &why)) {
        if (error) *error = QString("\"%1\" cannot be loaded: %2").arg(path, why);
        return false;
    }
    // A profile that cannot be used leaves the colours as stored.
    ColorProfile::RgbToSrgb(decoded.picture, decoded.iccProfile);
    // `out` is written only here, after every step that can fail, which is what leaves it
    // untouched on failure.
    out = ExifOrientation::ToUpright(decoded.picture, decoded.orientation);
    return true;
}

QStringList PictureLoader::AddDirectoryExtensions() {
    QStringList list;
    for (int i = 0; i < kAddDirectoryCount; ++i)
        list.append(kFormats[i].extension);
    return list;
}

QStringList PictureLoader::SupportedExtensions() {
    QStringList list;
    for (const FormatEntry& entry : kFormats)
        list.append(entry.extension);
    return list;
}

QStringList PictureLoader::CollectFolder(const QString& folder) {
    const QStringList extensions = AddDirectoryExtensions();
    QStringList paths;
    const QDir dir(folder);
    // Hidden files are included and sub-folders are not entered; QFileInfo::suffix takes the text
    // after the last dot, so "a.tar.JPG" counts as jpg.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        if (extensions.contains(entry.suffix(), Qt::CaseInsensitive))
            paths.append(dir.filePath(entry.fileName()));
    // Names that differ only in letter case keep one fixed order between them.
    std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        const int order = QString::compare(a, b, Qt::CaseInsensitive);
        // Ties under the case-insensitive comparison fall back to a case-sensitive one, so "A.jpg"
        // sorts before "a.jpg" on every run rather than in directory order.
        return order != 0 ? order < 0 : a < b;
    });
    return paths;
}
