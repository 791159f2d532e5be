#include "render/PictureDecoders.h"
#include <cstring>

namespace PictureDecoders {

namespace {

bool StartsWith(const QByteArray& bytes, qsizetype offset, const char* signature, qsizetype length) {
    return bytes.size() >= offset + length && std::memcmp(bytes.constData() + offset, signature, length) == 0;
}

} // namespace

// Only signatures no other supported format can start with: ICO, CUR, PCX,
// TGA and WBMP headers collide with each other and go by their extension.
QString SniffFormat(const QByteArray& bytes) {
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
    if (StartsWith(bytes, 0, "\x01\0\0\0", 4) && StartsWith(bytes, 40, " EMF", 4)) return "EMF";
    if (StartsWith(bytes, 6, "HEAPCCDR", 8)) return "CRW";
    if (bytes.size() >= 3 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '7' &&
        QByteArray(" \t\r\n#").contains(bytes[2]))
        return "PNM";
    return {};
}

bool IsAcceptableSize(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= PictureLoader::kMaxPixels &&
           height <= PictureLoader::kMaxPixels && width * height <= PictureLoader::kMaxPixels;
}

QString TooLargeMessage(qint64 width, qint64 height) {
    return QString("the picture claims %1 x %2 pixels (at most %3 megapixels are accepted)")
        .arg(width)
        .arg(height)
        .arg(PictureLoader::kMaxPixels / 1'000'000);
}

} // namespace PictureDecoders
