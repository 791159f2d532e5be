#pragma once
#include <array>
#include <cstdint>
#include <vector>

// Stretches the rows of one 8-bit picture plane (luma or chroma) to another
// width, bilinear between the two nearest samples at each target sample's
// centre, the edges repeated outwards; the number of rows stays. It stands in
// for libswscale where the working frame and the DVD picture differ only in
// width (640 or 854 to 720 across, 480 rows), at a fraction of its cost.
// Needs AVX-512 with byte permutes: without them, or for sizes it cannot
// take, it is not valid and the caller scales another way. Immutable after
// construction: Run may be called from several threads.
class PlaneStretch {
public:
    PlaneStretch(int sourceWidth, int targetWidth);

    // Whether the processor can stretch this way at all.
    static bool Supported();
    // Whether this stretch can run (the processor and the widths allow it).
    bool Valid() const { return valid_; }

    // Stretches `rows` rows of `source` into `target`; writes exactly the
    // target width of each target row.
    void Run(const uint8_t* source, int sourceStride, uint8_t* target, int targetStride, int rows) const;

private:
    // Per 32 neighbouring target samples: where to read 64 source bytes,
    // which two of them each target sample mixes, and their weights.
    struct Group {
        int base;
        std::array<uint8_t, 64> pairs;
        std::array<int8_t, 64> weights;
    };

    int targetWidth_;
    bool valid_ = false;
    std::vector<Group> groups_;
};
