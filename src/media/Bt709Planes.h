#pragma once
#include <cstdint>

// Converts a picture in QImage's RGB32 byte order (B, G, R, X) into the
// three planes of YUV 4:2:0 in video range with the BT.709 colours that HD
// video carries (libyuv writes only BT.601). Luma follows every pixel; each
// chroma sample is taken from the mean of its 2 x 2 pixels (a last odd row
// or column counts twice). Exact integer arithmetic: the result is the same
// on every processor, with AVX2 or without.
//
// Threads: no state; any number at once.
class Bt709Planes {
public:
    struct Planes {
        uint8_t* y;
        int yStride;
        uint8_t* u;
        int uStride;
        uint8_t* v;
        int vStride;
    };

    // Whether the processor takes the vectorised way (else the portable
    // one, several times slower).
    static bool Vectorised();

    static void Convert(const uint8_t* bgrx, int stride, int width, int height, const Planes& planes);
    // The same by the portable way alone, the reference of the tests.
    static void ConvertPortably(const uint8_t* bgrx, int stride, int width, int height, const Planes& planes);
};
