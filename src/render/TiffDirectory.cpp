/*
 * Reads one numeric tag from the first directory of a TIFF-structured block. TiffReader checks the
 * signature, picks the byte order and reads 16- and 32-bit numbers in it. FirstValue follows the
 * offset at byte 4 to the directory and walks its 12-byte entries. It returns the value held
 * inside the entry for a SHORT or LONG tag, checking each range with Has before reading.
 */
#include "render/TiffDirectory.h"
#include <cstring>

namespace {

constexpr quint16 kShortType = 3;
constexpr quint16 kLongType = 4;

// Reads the numbers of a TIFF-structured block in its own byte order.
class TiffReader {
public:
    TiffReader(const char* data, qsizetype size) : data_(reinterpret_cast<const uchar*>(data)), size_(size) {
        // Eight bytes hold the signature and the 32-bit offset of the first directory.
        valid_ = size >= 8 && (std::memcmp(data, "II*\0", 4) == 0 || std::memcmp(data, "MM\0*", 4) == 0);
        littleEndian_ = valid_ && data[0] == 'I';
    }

    bool Valid() const { return valid_; }
    bool Has(qint64 offset, qint64 length) const {
        // Offsets are 64-bit, so a directory offset near 4 GB plus a length cannot overflow.
        return offset >= 0 && length >= 0 && offset + length <= size_;
    }
    quint16 U16(qint64 at) const {
        // Bytes 0x34 0x12 read as 0x1234 little-endian and 0x3412 big-endian.
        return littleEndian_ ? quint16(data_[at] | data_[at + 1] << 8)
                             : quint16(data_[at] << 8 | data_[at + 1]);
    }
    quint32 U32(qint64 at) const {
        return littleEndian_ ? quint32(U16(at)) | quint32(U16(at + 2)) << 16
                             : quint32(U16(at)) << 16 | quint32(U16(at + 2));
    }

private:
    const uchar* data_;
    qsizetype size_;
    bool valid_ = false;
    bool littleEndian_ = true;
};

} // namespace

std::optional<quint32> TiffDirectory::FirstValue(const char* data, qsizetype size, quint16 tag) {
    const TiffReader tiff(data, size);
    if (!tiff.Valid()) return std::nullopt;
    const qint64 directory = tiff.U32(4);
    if (!tiff.Has(directory, 2)) return std::nullopt;
    const int entries = tiff.U16(directory);
    for (int i = 0; i < entries; ++i) {
        // An entry holds tag, type, count and value. Entries follow the 2-byte count, so with the
        // directory at 8, entry 1 starts at 22.
        const qint64 entry = directory + 2 + 12 * qint64(i);
        // A count claiming more entries than the block holds stops the walk.
        if (!tiff.Has(entry, 12)) break;
        if (tiff.U16(entry) != tag) continue;
        const quint16 type = tiff.U16(entry + 2);
        // A count of zero means the tag carries no value.
        if (tiff.U32(entry + 4) < 1) return std::nullopt;
        // A single value sits in the entry itself, at its start.
        if (type == kShortType) return tiff.U16(entry + 8);
        if (type == kLongType) return tiff.U32(entry + 8);
        return std::nullopt;
    }
    return std::nullopt;
}
