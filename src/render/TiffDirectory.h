#pragma once
#include <QtGlobal>
#include <optional>

// The first directory of a TIFF-structured block ("II*\0" or "MM\0*" first:
// TIFF files, EXIF blocks, TIFF-built camera raw files).
class TiffDirectory {
public:
    // The value of `tag` in the first directory when it is a single SHORT or
    // LONG (the first of several); nothing when the block is not TIFF, the
    // tag is missing, of another type or outside the block.
    static std::optional<quint32> FirstValue(const char* data, qsizetype size, quint16 tag);
};
