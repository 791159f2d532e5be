/*
 * Walks the chunk headers from just after the 8-byte signature, failing when a chunk's claimed
 * length plus 12 bytes overruns the rest of the file.
 */
#include "render/PngChunks.h"

bool PngChunksFitInFile(const QByteArray& bytes) {
    const auto byteAt = [&](qsizetype at) { return quint32(quint8(bytes[at])); };
    qsizetype offset = 8; // after the signature
    while (offset + 8 <= bytes.size()) {
        // A claimed length of 0xFFFFFFF0 in a 300-byte file fails at once; the qint64 sum cannot
        // wrap.
        const quint32 length =
            byteAt(offset) << 24 | byteAt(offset + 1) << 16 | byteAt(offset + 2) << 8 | byteAt(offset + 3);
        // Length, type, data and CRC.
        if (qint64(length) + 12 > bytes.size() - offset) return false;
        if (bytes.mid(offset + 4, 4) == "IEND") return true;
        offset += 12 + qsizetype(length);
    }
    // A tail shorter than a chunk header, or no IEND at all, still passes.
    return true;
}
