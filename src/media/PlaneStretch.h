#pragma once
#include <array>
#include <cstdint>
#include <vector>

// Widens the rows of one 8-bit picture plane (luma or chroma) to a larger
// width with the bicubic filter libswscale uses (Keys' cubic, a = -0.6), at
// each target sample's centre, the edges repeated outwards; the number of
// rows stays. It stands in for libswscale where the working frame and the
// DVD picture differ only in width (640 to 720 across, 480 rows), at a
// fraction of its cost. Needs AVX-512 with byte permutes: without them, or
// for sizes it cannot take (a narrower target, a plane narrower than 64),
// it is not valid and the caller scales another way. Immutable after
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

    // The filter's weight at distance `x` from a source sample.
    static double Cubic(double x);

    // Per 16 neighbouring target samples: where to read 64 source bytes,
    // which of them each target sample's four taps are (two pairs, as
    // 16-bit words) and the taps' weights in 16384ths.
    struct alignas(64) Group {
        std::array<uint8_t, 64> near; // taps 0 and 1 of each sample
        std::array<uint8_t, 64> far;  // taps 2 and 3
        std::array<int16_t, 32> nearWeights;
        std::array<int16_t, 32> farWeights;
        int base;
    };

private:
    int targetWidth_;
    bool valid_ = false;
    std::vector<Group> groups_;
};
