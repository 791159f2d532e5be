/*
 * Converts BGRX rows into the Y, U and V planes with fixed-point integer weights, two rows at a
 * time: each row gives a luma row, and the pair's 2 x 2 means, kept as a half-width BGRX row, are
 * weighed again into one U and one V row. The row work goes through two function pointers, one
 * that weighs and one that takes 2 x 2 means. Each has a portable form and an AVX2 form. The AVX2
 * forms take 16 pixels a step and hand the remainder to the portable ones, and both forms round
 * and clamp the same way.
 */
#include "media/Bt709Planes.h"

#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Weights in 16384ths: the channel sum of a pixel before the shift. Each
// row of weights sums to the range the plane spans (219 of 255 for luma,
// nothing for chroma, whose offset is the middle).
constexpr int kShift = 14;
// One row of weights: B, G and R in 16384ths, and the offset in whole levels, added before
// rounding.
struct Weights {
    int b, g, r, offset;
};
// Black gives 16: the sum is only 16 << 14 plus the rounding half, 270336, which shifts down to
// 16. White adds 255 x 14072 to that, 3858696, which shifts down to 235.
constexpr Weights kLuma{1016, 10064, 2992, 16};
// Each chroma row's weights sum to zero, so a grey pixel of any level lands on the offset, 128.
constexpr Weights kBlueDifference{7196, -5547, -1649, 128};
constexpr Weights kRedDifference{-660, -6536, 7196, 128};

// One BGRX pixel in fixed point: the weighted sum plus the offset, rounded by adding half of 16384
// before the shift. The fourth byte is never read.
uint8_t Weigh(const uint8_t* pixel, const Weights& w) {
    const int sum =
        pixel[0] * w.b + pixel[1] * w.g + pixel[2] * w.r + (w.offset << kShift) + (1 << (kShift - 1));
    // Chroma sums can fall below 0 or rise above 255 levels. The shift floors negative sums and
    // the clamp keeps the byte in range, as the AVX2 form's arithmetic shift and saturating packs
    // do.
    return uint8_t(std::clamp(sum >> kShift, 0, 255));
}

// The rounded-up mean of two bytes, as the vector average computes it.
uint8_t Mean(uint8_t a, uint8_t b) {
    return uint8_t((a + b + 1) >> 1);
}

// Weighs count pixels spaced four bytes apart: a whole luma row, or the half-width row of means.
void WeighRowPortably(const uint8_t* pixels, int count, const Weights& w, uint8_t* out) {
    for (int i = 0; i < count; ++i)
        out[i] = Weigh(pixels + 4 * i, w);
}

// The 2 x 2 means of two rows: the rows' mean first, then the columns'.
void MeanRowPortably(const uint8_t* upper, const uint8_t* lower, int width, uint8_t* out) {
    // x steps over pixel pairs, and each pair writes one four-byte mean at byte 2 x, chroma pixel
    // x / 2.
    for (int x = 0; x < width; x += 2) {
        // For an odd width the last pair is one pixel with itself: width 5 gives the pairs (0,1),
        // (2,3) and (4,4).
        const int second = std::min(x + 1, width - 1);
        // All four bytes are averaged, X included. Rows are averaged before columns because each
        // mean rounds up, so a different grouping can differ by one; the AVX2 form keeps the same
        // order.
        for (int c = 0; c < 4; ++c)
            out[2 * x + c] = Mean(Mean(upper[4 * x + c], lower[4 * x + c]),
                                  Mean(upper[4 * second + c], lower[4 * second + c]));
    }
}

// Eight pixels' weighed sums, in order, as 32-bit values.
__attribute__((target("avx2"), always_inline)) inline __m256i WeighEight(const uint8_t* pixels,
                                                                         __m256i weights, __m256i offset) {
    // Reads 32 bytes, eight whole pixels; the caller only calls it within the row.
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
    const __m256i zero = _mm256_setzero_si256();
    // Per 128-bit lane: pixels 0-1 and 2-3 of its four as 16-bit channels.
    const __m256i low = _mm256_madd_epi16(_mm256_unpacklo_epi8(bytes, zero), weights);
    // madd gives each pixel two 32-bit values, b*wb + g*wg and r*wr + X*0, and hadd adds each such
    // pair. The shift is arithmetic, so it floors as Weigh does.
    const __m256i high = _mm256_madd_epi16(_mm256_unpackhi_epi8(bytes, zero), weights);
    // (b + g, r) pairs added: the lane's four pixels in order.
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_hadd_epi32(low, high), offset), kShift);
}

// Takes 16 pixels a step as two groups of eight. The remaining fewer than 16 pixels go to the
// portable loop, which rounds the same way.
__attribute__((target("avx2"))) void WeighRowAvx2(const uint8_t* pixels, int count, const Weights& w,
                                                  uint8_t* out) {
    // Every pixel's four 16-bit channels meet (wb, wg, wr, 0), so X adds nothing.
    const __m256i weights =
        _mm256_setr_epi16(short(w.b), short(w.g), short(w.r), 0, short(w.b), short(w.g), short(w.r), 0,
                          short(w.b), short(w.g), short(w.r), 0, short(w.b), short(w.g), short(w.r), 0);
    // The offset and the rounding half, added to the 32-bit sums as in Weigh.
    const __m256i offset = _mm256_set1_epi32((w.offset << kShift) + (1 << (kShift - 1)));
    // After the packs the 32-bit groups hold pixels 0-3, 8-11, -, -, 4-7, 12-15, -, -.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 0, 0, 0, 0);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i first = WeighEight(pixels + 4 * i, weights, offset);
        const __m256i second = WeighEight(pixels + 4 * i + 32, weights, offset);
        // packs_epi32 saturates to 16 bits and packus_epi16 to 0-255, which together do Weigh's
        // clamp. The copies made by packing the words with themselves fill the groups that the
        // permute leaves out.
        const __m256i words = _mm256_packs_epi32(first, second);
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(words, words), order);
        // Only the low 16 bytes are stored: the 16 pixels' weighed values, in order.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(bytes));
    }
    WeighRowPortably(pixels + 4 * i, count - i, w, out + i);
}

__attribute__((target("avx2"), always_inline)) inline __m256i Load(const uint8_t* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// Writes eight four-byte means per 16 pixels. avg_epu8 rounds up as Mean does, and the upper and
// lower rows are averaged before the pairs, as in the portable form.
__attribute__((target("avx2"))) void MeanRowAvx2(const uint8_t* upper, const uint8_t* lower, int width,
                                                 uint8_t* out) {
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        // The float casts only move bits, so that shuffle_ps can pick whole four-byte pixels; no
        // float arithmetic touches them.
        const __m256 first = _mm256_castsi256_ps(_mm256_avg_epu8(Load(upper + 4 * x), Load(lower + 4 * x)));
        const __m256 second =
            _mm256_castsi256_ps(_mm256_avg_epu8(Load(upper + 4 * x + 32), Load(lower + 4 * x + 32)));
        // Even and odd pixels: per lane (0 2 8 10 | 4 6 12 14) and (1 3 9 11 | 5 7 13 15).
        const __m256i even = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m256i odd = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
        // Means of the pairs in 64-bit groups (0 1 | 4 5 | 2 3 | 6 7): put them in order.
        const __m256i means = _mm256_permute4x64_epi64(_mm256_avg_epu8(even, odd), _MM_SHUFFLE(3, 1, 2, 0));
        // Eight means of four bytes fill the 32 bytes from byte 2 x.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 2 * x), means);
    }
    // x is a multiple of 16 here, so the portable tail starts on an even pixel and pairs the
    // pixels as a whole-row pass would; an odd last pixel is doubled there.
    if (x < width) MeanRowPortably(upper + 4 * x, lower + 4 * x, width - x, out + 2 * x);
}

// Widens before multiplying, so row times stride is not computed in int.
std::ptrdiff_t RowStart(int row, int stride) {
    return std::ptrdiff_t(row) * stride;
}

using WeighRow = void (*)(const uint8_t*, int, const Weights&, uint8_t*);
using MeanRow = void (*)(const uint8_t*, const uint8_t*, int, uint8_t*);

// Both the luma rows and the chroma rows are written only through the two pointers, so the
// portable pair and the AVX2 pair fill the same planes.
void ConvertBy(WeighRow weigh, MeanRow mean, const uint8_t* bgrx, int stride, int width, int height,
               const Bt709Planes::Planes& planes) {
    // An empty or negative size writes nothing.
    if (width <= 0 || height <= 0) return;
    // Rounded up: width 5 needs 3 chroma samples per row.
    const int chromaWidth = (width + 1) / 2;
    // One half-width BGRX row of means, reused for every row pair.
    std::vector<uint8_t> means(size_t(chromaWidth) * 4);
    for (int y = 0; y < height; y += 2) {
        const uint8_t* upper = bgrx + RowStart(y, stride);
        // An odd last row is paired with itself: it counts twice in the chroma, and its luma row
        // is written once.
        const uint8_t* lower = y + 1 < height ? upper + stride : upper;
        weigh(upper, width, kLuma, planes.y + RowStart(y, planes.yStride));
        if (y + 1 < height) weigh(lower, width, kLuma, planes.y + RowStart(y + 1, planes.yStride));
        mean(upper, lower, width, means.data());
        // Chroma row y / 2: rows 4 and 5 give chroma row 2.
        weigh(means.data(), chromaWidth, kBlueDifference, planes.u + RowStart(y / 2, planes.uStride));
        weigh(means.data(), chromaWidth, kRedDifference, planes.v + RowStart(y / 2, planes.vStride));
    }
}

} // namespace

bool Bt709Planes::Vectorised() {
    // Checked on the first call only; a static local is initialised once, even when threads race
    // to it.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

void Bt709Planes::Convert(const uint8_t* bgrx, int stride, int width, int height, const Planes& planes) {
    // AVX2 when the processor has it, otherwise the portable functions.
    if (Vectorised())
        ConvertBy(WeighRowAvx2, MeanRowAvx2, bgrx, stride, width, height, planes);
    else
        ConvertPortably(bgrx, stride, width, height, planes);
}

void Bt709Planes::ConvertPortably(const uint8_t* bgrx, int stride, int width, int height,
                                  const Planes& planes) {
    ConvertBy(WeighRowPortably, MeanRowPortably, bgrx, stride, width, height, planes);
}
