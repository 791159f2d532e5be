/*
 * Walks a JPEG's marker segments from just after the start-of-image marker, and collects the
 * matching payloads as views into the given bytes.
 */
#include "render/JpegSegments.h"

QList<QByteArrayView> JpegSegments(const QByteArray& bytes, int marker, QByteArrayView prefix) {
    QList<QByteArrayView> found;
    const auto byteAt = [&](qsizetype at) { return int(quint8(bytes[at])); };
    qsizetype offset = 2; // after the start-of-image marker
    // The walk also stops where no 0xFF marker byte sits at the expected offset.
    while (offset + 4 <= bytes.size() && byteAt(offset) == 0xFF) {
        const int type = byteAt(offset + 1);
        if (type == 0xFF) { // fill byte
            ++offset;
            continue;
        }
        // Start of scan or end of image: no more header segments.
        if (type == 0xDA || type == 0xD9) break;
        // The big-endian length counts its own two bytes but not the marker. Example: length 16 at
        // offset 2 gives a 14-byte payload from offset 6, and the next marker at 20.
        const qsizetype length = byteAt(offset + 2) << 8 | byteAt(offset + 3);
        // A length under 2 or one running past the end ends the walk.
        if (length < 2 || offset + 2 + length > bytes.size()) break;
        const QByteArrayView payload(bytes.constData() + offset + 4, length - 2);
        if (type == marker && payload.startsWith(prefix)) found.append(payload);
        offset += 2 + length;
    }
    return found;
}
