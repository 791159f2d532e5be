/*
 * Finds the EXIF orientation in JPEG, PNG, WebP or TIFF bytes, and applies it to a decoded
 * picture. Read picks a container walker by coder name, and each walker hands the EXIF block it
 * finds to FromTiffBlock. FromTiffBlock looks up tag 0x0112 in the first directory and turns any
 * value outside 1-8 into kAsStored. UprightSize and ToUpright then use that number, and
 * orientations 5-8 swap width and height.
 */
#include "render/ExifOrientation.h"
#include "render/JpegSegments.h"
#include "render/TiffDirectory.h"
#include <QTransform>

namespace ExifOrientation {

namespace {

constexpr quint16 kOrientationTag = 0x0112;

int InRange(int value) {
    return value >= 1 && value <= 8 ? value : kAsStored;
}

int FromJpeg(const QByteArray& bytes) {
    static const QByteArrayView kExifPrefix("Exif\0\0", 6);
    // Returns on the first matching APP1 segment, so any later EXIF segment is ignored; the TIFF
    // block starts right after the 6-byte prefix.
    for (QByteArrayView payload : JpegSegments(bytes, 0xE1, kExifPrefix)) {
        const QByteArrayView tiff = payload.sliced(kExifPrefix.size());
        return FromTiffBlock(tiff.data(), tiff.size());
    }
    return kAsStored;
}

// The caller must ensure that bytes at through at+3 exist.
quint32 BigEndian32(const QByteArray& bytes, qsizetype at) {
    const auto byteAt = [&](qsizetype i) { return quint32(quint8(bytes[at + i])); };
    return byteAt(0) << 24 | byteAt(1) << 16 | byteAt(2) << 8 | byteAt(3);
}

quint32 LittleEndian32(const QByteArray& bytes, qsizetype at) {
    const auto byteAt = [&](qsizetype i) { return quint32(quint8(bytes[at + i])); };
    return byteAt(0) | byteAt(1) << 8 | byteAt(2) << 16 | byteAt(3) << 24;
}

// PNG keeps EXIF in an eXIf chunk (before or, from some writers, after the
// picture data).
int FromPng(const QByteArray& bytes) {
    qsizetype offset = 8; // after the signature
    // A PNG chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC: 12 bytes besides
    // the data.
    while (offset + 12 <= bytes.size()) {
        const qint64 length = BigEndian32(bytes, offset);
        // The 64-bit comparison stops the walk when a claimed length runs past the end, instead of
        // reading beyond the buffer.
        if (length > bytes.size() - offset - 12) break;
        const QByteArrayView type(bytes.constData() + offset + 4, 4);
        if (type == "eXIf") return FromTiffBlock(bytes.constData() + offset + 8, qsizetype(length));
        if (type == "IEND") break;
        // Example: a chunk at offset 8 with length 13 puts the next chunk at 8 + 12 + 13 = 33.
        offset += 12 + qsizetype(length);
    }
    return kAsStored;
}

// WebP keeps EXIF in an "EXIF" chunk of its RIFF container; some writers put
// the JPEG segment's "Exif\0\0" in front of it.
int FromWebp(const QByteArray& bytes) {
    qsizetype offset = 12; // after "RIFF", the size and "WEBP"
    while (offset + 8 <= bytes.size()) {
        const qint64 length = LittleEndian32(bytes, offset + 4);
        // Each RIFF chunk has a 4-byte id and a 4-byte little-endian length; a length running past
        // the end ends the walk.
        if (length > bytes.size() - offset - 8) break;
        if (QByteArrayView(bytes.constData() + offset, 4) == "EXIF") {
            QByteArrayView block(bytes.constData() + offset + 8, qsizetype(length));
            if (block.startsWith(QByteArrayView("Exif\0\0", 6))) block = block.sliced(6);
            return FromTiffBlock(block.data(), block.size());
        }
        // RIFF pads odd-sized chunks to an even size: at offset 12, a length of 13 moves on by 8 +
        // 13 + 1, to offset 34.
        offset += 8 + qsizetype(length) + (length & 1);
    }
    return kAsStored;
}

} // namespace

int FromTiffBlock(const char* data, qsizetype size) {
    // A missing tag becomes 1 through value_or, and InRange also turns 0 or 9 and above into 1.
    return InRange(int(TiffDirectory::FirstValue(data, size, kOrientationTag).value_or(kAsStored)));
}

int Read(const QByteArray& bytes, const QString& coder) {
    if (coder == "JPEG") return FromJpeg(bytes);
    if (coder == "PNG") return FromPng(bytes);
    if (coder == "WEBP") return FromWebp(bytes);
    if (coder == "TIFF") return FromTiffBlock(bytes.constData(), bytes.size());
    return kAsStored;
}

bool SwapsSides(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

QSize UprightSize(QSize stored, int orientation) {
    return SwapsSides(orientation) ? stored.transposed() : stored;
}

QImage ToUpright(const QImage& stored, int orientation) {
    // Quarter turns of an RGB32 picture take Qt's block-rotation path.
    const auto quarterTurn = [](const QImage& picture, qreal degrees) {
        return picture.transformed(QTransform().rotate(degrees));
    };
    switch (orientation) {
    case 2:
        // Orientation 2 is a left-right mirror, 3 (both mirrors) equals a half turn, and 4 is a
        // top-bottom mirror.
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5: // transposed: mirrored about the main diagonal
        return quarterTurn(stored, 90).mirrored(true, false);
    case 6:
        return quarterTurn(stored, 90);
    case 7: // mirrored about the other diagonal
        return quarterTurn(stored, 90).mirrored(false, true);
    case 8:
        // A turn of 270 degrees clockwise, which is a quarter turn anticlockwise.
        return quarterTurn(stored, 270);
    default:
        return stored;
    }
}

} // namespace ExifOrientation
