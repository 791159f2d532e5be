/*
 * Identifies a file's format from its first bytes, reads a picture size from a few formats'
 * headers without decoding, and holds the size checks the decoders share. SniffFormat tests fixed
 * signatures in order, and hands files with an ISO media "ftyp" box to a brand scan. HeaderSize
 * reads fixed-offset fields, or the first TIFF directory, so a refusal can still name a size when
 * a decoder reported none. IsAcceptableSize and TooLargeMessage both derive from
 * PictureLoader::kMaxPixels.
 */
#include "render/ExifOrientation.h"
#include "render/PictureDecoders.h"
#include "render/TiffDirectory.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace PictureDecoders {

namespace {

// False when the file is too short to hold the signature at that offset, so callers never read
// past the end.
bool StartsWith(const QByteArray& bytes, qsizetype offset, const char* signature, qsizetype length) {
    return bytes.size() >= offset + length && std::memcmp(bytes.constData() + offset, signature, length) == 0;
}

// HEIF-family files (HEIC, AVIF) and Canon's CR3 are ISO media files; their
// "ftyp" box names the brands they follow.
QString SniffIsoMedia(const QByteArray& bytes) {
    // Brands that mark HEIC; the AVIF and CR3 brands are tested separately because they decide at
    // once.
    static const QByteArrayList kHeicBrands = {"heic", "heix", "hevc", "hevx",
                                               "heim", "heis", "mif1", "msf1"};
    const auto byteAt = [&](qsizetype at) { return quint32(quint8(bytes[at])); };
    // The box size is a big-endian 32-bit value at offset 0; SniffFormat calls here only once
    // "ftyp" matched at offset 4, so at least eight bytes exist.
    const quint32 boxSize = byteAt(0) << 24 | byteAt(1) << 16 | byteAt(2) << 8 | byteAt(3);
    // Brands are scanned only up to the smallest of the box size, the file size and 256 bytes.
    const qsizetype boxEnd =
        qsizetype(std::min<quint32>(boxSize, std::min<quint32>(quint32(bytes.size()), 256)));
    QString found;
    // The major brand at 8, the compatible ones from 16.
    for (qsizetype at = 8; at + 4 <= boxEnd; at += at == 8 ? 8 : 4) {
        const QByteArray brand = bytes.mid(at, 4);
        if (brand == "crx ") return "RAW";
        if (brand == "avif" || brand == "avis") return "AVIF";
        // A HEIC brand only sets the fallback, and a later AVIF or CR3 brand still wins: "mif1" as
        // major brand with "avif" compatible yields AVIF.
        if (kHeicBrands.contains(brand)) found = "HEIC";
    }
    // Empty when no known brand is listed, which leaves the choice to the extension.
    return found;
}

} // namespace

// Only signatures no other supported format can start with: ICO, CUR, PCX,
// TGA and WBMP headers collide with each other and go by their extension.
QString SniffFormat(const QByteArray& bytes) {
    // The tests run in this order and the first match decides.
    if (StartsWith(bytes, 0, "\xFF\xD8\xFF", 3)) return "JPEG";
    if (StartsWith(bytes, 0, "\x89PNG\r\n\x1A\n", 8)) return "PNG";
    if (StartsWith(bytes, 0, "GIF87a", 6) || StartsWith(bytes, 0, "GIF89a", 6)) return "GIF";
    if (StartsWith(bytes, 0, "BM", 2)) return "BMP";
    if (StartsWith(bytes, 0, "II*\0", 4) || StartsWith(bytes, 0, "MM\0*", 4)) return "TIFF";
    if (StartsWith(bytes, 0, "8BPS", 4)) return "PSD";
    if (StartsWith(bytes, 0, "\0\0\0\x0CjP  \r\n\x87\n", 12)) return "JP2";
    if (StartsWith(bytes, 0, "\xFF\x4F\xFF\x51", 4)) return "J2K";
    if (StartsWith(bytes, 0, "\xB1\x68\xDE\x3A", 4)) return "DCX";
    if (StartsWith(bytes, 0, "\xD7\xCD\xC6\x9A", 4)) return "WMF";
    if (StartsWith(bytes, 0, "\x01\0\x09\0\0\x03", 6) || StartsWith(bytes, 0, "\x02\0\x09\0\0\x03", 6))
        return "WMF";
    // EMF needs both the leading record type and the signature 40 bytes in.
    if (StartsWith(bytes, 0, "\x01\0\0\0", 4) && StartsWith(bytes, 40, " EMF", 4)) return "EMF";
    if (StartsWith(bytes, 6, "HEAPCCDR", 8)) return "RAW"; // Canon CRW
    if (StartsWith(bytes, 0, "RIFF", 4) && StartsWith(bytes, 8, "WEBP", 4)) return "WEBP";
    if (StartsWith(bytes, 4, "ftyp", 4)) return SniffIsoMedia(bytes);
    if (StartsWith(bytes, 0, "FUJIFILMCCD-RAW", 15)) return "RAW";
    // Olympus and Panasonic raw: TIFF-like headers of their own.
    if (StartsWith(bytes, 0, "IIRO", 4) || StartsWith(bytes, 0, "IIRS", 4) ||
        StartsWith(bytes, 0, "MMOR", 4) || StartsWith(bytes, 0, "IIU\0", 4))
        return "RAW";
    // PNM: 'P', a digit from 1 to 7, then whitespace or '#', as in P6 followed by a newline.
    if (bytes.size() >= 3 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '7' &&
        QByteArray(" \t\r\n#").contains(bytes[2]))
        return "PNM";
    return {};
}

QSize HeaderSize(const QByteArray& bytes, const QString& coder) {
    // Reads an unsigned field of up to four bytes in either byte order; a field reaching past the
    // end reads as 0, which makes the returned size empty.
    const auto at = [&](qsizetype offset, int length, bool bigEndian) -> qint64 {
        if (offset + length > bytes.size()) return 0;
        quint32 value = 0;
        for (int i = 0; i < length; ++i) {
            const quint32 byte = quint8(bytes[offset + (bigEndian ? i : length - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    };
    if (coder == "PNG") return {int(at(16, 4, true)), int(at(20, 4, true))};
    if (coder == "GIF") return {int(at(6, 2, false)), int(at(8, 2, false))};
    // BMP stores a negative height for rows kept top-down, so its magnitude is taken.
    if (coder == "BMP") return {int(at(18, 4, false)), int(std::abs(qint32(at(22, 4, false))))};
    // PSD stores the height before the width.
    if (coder == "PSD") return {int(at(18, 4, true)), int(at(14, 4, true))};
    if (coder == "TIFF") {
        const auto width = TiffDirectory::FirstValue(bytes.constData(), bytes.size(), 256);
        const auto height = TiffDirectory::FirstValue(bytes.constData(), bytes.size(), 257);
        // If either tag is missing, control falls through to the empty size at the end; values are
        // clamped to INT32_MAX so they fit an int.
        if (width && height)
            return {int(std::min<quint32>(*width, INT32_MAX)), int(std::min<quint32>(*height, INT32_MAX))};
    }
    if (coder == "WEBP") {
        const QByteArray chunk = bytes.mid(12, 4);
        // VP8X stores each dimension minus one in three little-endian bytes.
        if (chunk == "VP8X") return {int(at(24, 3, false)) + 1, int(at(27, 3, false)) + 1};
        if (chunk == "VP8L") {
            const qint64 bits = at(21, 4, false);
            // VP8L packs the width minus one into the low 14 bits and the height minus one into
            // the next 14; low bits of 799 give a width of 800.
            return {int(bits & 0x3FFF) + 1, int((bits >> 14) & 0x3FFF) + 1};
        }
        // VP8 keeps 14-bit dimensions; the top two bits of each 16-bit field are masked off.
        if (chunk == "VP8 ") return {int(at(26, 2, false) & 0x3FFF), int(at(28, 2, false) & 0x3FFF)};
    }
    return {};
}

QSize StoredTarget(const PictureLoader::TargetForSize& targetFor, QSize stored, int orientation) {
    // Without a target function there is no target, and decoders keep the full size.
    if (!targetFor) return {};
    // The stored size is turned upright for the caller's function, and its answer is passed
    // through UprightSize with the same orientation to express it in stored coordinates.
    return ExifOrientation::UprightSize(targetFor(ExifOrientation::UprightSize(stored, orientation)),
                                        orientation);
}

bool IsAcceptableSize(qint64 width, qint64 height) {
    // Each side is checked against kMaxPixels before the product, so the multiplication stays
    // below 9e16 and cannot overflow qint64. For example, 17320 x 17320 (299,982,400) passes and
    // 20000 x 20000 is refused; zero or negative sides fail.
    return width > 0 && height > 0 && width <= PictureLoader::kMaxPixels &&
           height <= PictureLoader::kMaxPixels && width * height <= PictureLoader::kMaxPixels;
}

QString TooLargeMessage(qint64 width, qint64 height) {
    // The limit is shown in whole megapixels: 300.
    return QString("the picture claims %1 x %2 pixels (at most %3 megapixels are accepted)")
        .arg(width)
        .arg(height)
        .arg(PictureLoader::kMaxPixels / 1'000'000);
}

} // namespace PictureDecoders
