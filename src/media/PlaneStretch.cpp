/*
 * Widens rows of 8-bit samples with a four-tap bicubic filter, using AVX-512 byte permutes. For
 * each group of 16 output samples, the constructor precomputes a base offset into the source row,
 * each sample's four tap positions relative to that base, and 14-bit fixed-point weights. Run
 * applies the same table to every row through StretchRow. When the table cannot be built, valid_
 * stays false and Run does nothing.
 */
#include "media/PlaneStretch.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Fixed point with 14 fractional bits, so 16384 stands for 1.0, and the weights fit in int16 for
// the 16-bit multiply-adds.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kGroup = 16; // target samples per step
// A single 64-byte load per group must cover all taps of its 16 samples, which is why source rows
// narrower than 64 are refused.
constexpr int kReach = 64; // source bytes one step reads
constexpr int kTaps = 4;
constexpr double kA = -0.6; // libswscale's bicubic (B = 0, C = 0.6)

} // namespace

// The cubic kernel gives 1 at x=0 and 0 at x=1 and from x=2 on. Between 1 and 2 it dips slightly
// below zero (-0.075 at 1.5), which sharpens edges.
double PlaneStretch::Cubic(double x) {
    x = std::abs(x);
    if (x < 1) return ((kA + 2) * x - (kA + 3)) * x * x + 1;
    if (x < 2) return ((kA * x - 5 * kA) * x + 8 * kA) * x - 4 * kA;
    return 0;
}

// Computed once per process. The kernel needs VBMI's byte permute and BW's 16-bit multiply-adds.
bool PlaneStretch::Supported() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
    return has;
}

PlaneStretch::PlaneStretch(int sourceWidth, int targetWidth) : targetWidth_(targetWidth) {
    // Narrowing, source rows narrower than 64, or a processor without the instructions leaves the
    // object invalid.
    if (!Supported() || sourceWidth < kReach || targetWidth < sourceWidth) return;
    const double scale = double(sourceWidth) / targetWidth;
    const int groupCount = (targetWidth + kGroup - 1) / kGroup;
    groups_.resize(size_t(groupCount));
    for (int g = 0; g < groupCount; ++g) {
        int taps[kGroup][kTaps], weights[kGroup][kTaps];
        for (int k = 0; k < kGroup; ++k) {
            // A last group short of 16 repeats its last sample; the copies are never stored.
            const int i = std::min(g * kGroup + k, targetWidth - 1);
            // Maps output sample i to a centre-aligned source position. For 640 to 720 the scale
            // is 0.889, so sample 0 maps to -0.056; its taps start at -2 and are clamped to 0.
            const double position = (i + 0.5) * scale - 0.5;
            const int first = int(std::floor(position)) - 1;
            int sum = 0, largest = 0;
            for (int t = 0; t < kTaps; ++t) {
                taps[k][t] = std::clamp(first + t, 0, sourceWidth - 1);
                weights[k][t] = int(std::lround(Cubic(position - (first + t)) * kWeightOne));
                sum += weights[k][t];
                if (weights[k][t] > weights[k][largest]) largest = t;
            }
            // Rounding can leave the sum a few units off 16384; giving the difference to the
            // largest weight keeps flat areas exactly flat.
            weights[k][largest] += kWeightOne - sum; // the weights add up to one exactly
        }
        Group& group = groups_[size_t(g)];
        // Pulled back near the row's end so that the 64-byte load stays inside the row.
        group.base = std::min(taps[0][0], sourceWidth - kReach);
        // If the group's last tap lies 64 or more bytes past its base, one load cannot serve the
        // group and the object stays invalid.
        if (taps[kGroup - 1][kTaps - 1] - group.base >= kReach) return;
        for (int k = 0; k < kGroup; ++k)
            for (int t = 0; t < 2; ++t) {
                // Each tap fills the low byte of a 16-bit word; the high byte is masked to zero.
                group.near[size_t(4 * k + 2 * t)] = uint8_t(taps[k][t] - group.base);
                group.far[size_t(4 * k + 2 * t)] = uint8_t(taps[k][t + 2] - group.base);
                group.nearWeights[size_t(2 * k + t)] = int16_t(weights[k][t]);
                group.farWeights[size_t(2 * k + t)] = int16_t(weights[k][t + 2]);
            }
    }
    valid_ = true;
}

namespace {

// One row: per group one read, byte permutations into 16-bit taps, two
// multiply-adds into 32-bit sums, rounded, kept within 0-255 and narrowed.
// The masked forms throughout: GCC's plain ones read an undefined register.
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi"))) void
StretchRow(const uint8_t* source, uint8_t* target, const PlaneStretch::Group* groups, int groupCount,
           int targetWidth) {
    // Selects the even bytes, the low halves of the 32 16-bit words, so each permuted tap is
    // zero-extended.
    const __mmask64 lowBytes = 0x5555555555555555ULL;
    const __m512i rounding = _mm512_set1_epi32(1 << (kWeightBits - 1));
    const __m512i zero = _mm512_setzero_si512();
    for (int g = 0; g < groupCount; ++g) {
        const PlaneStretch::Group& group = groups[g];
        const __m512i bytes = _mm512_loadu_si512(source + group.base);
        const __m512i near =
            _mm512_maskz_permutexvar_epi8(lowBytes, _mm512_load_si512(group.near.data()), bytes);
        const __m512i far =
            _mm512_maskz_permutexvar_epi8(lowBytes, _mm512_load_si512(group.far.data()), bytes);
        const __m512i sums =
            _mm512_add_epi32(_mm512_madd_epi16(near, _mm512_load_si512(group.nearWeights.data())),
                             _mm512_madd_epi16(far, _mm512_load_si512(group.farWeights.data())));
        // Adds half a unit and shifts out the 14 weight bits, so a sum of 100.5×16384 becomes 101.
        const __m512i rounded =
            _mm512_maskz_srai_epi32(__mmask16(0xFFFF), _mm512_add_epi32(sums, rounding), kWeightBits);
        // Negative results from the kernel's undershoot are raised to 0, and the unsigned
        // saturating narrow caps results at 255.
        const __m128i samples = _mm512_maskz_cvtusepi32_epi8(
            __mmask16(0xFFFF), _mm512_maskz_max_epi32(__mmask16(0xFFFF), rounded, zero));
        // A final partial group stores only its remaining samples: 720 makes 45 full groups, while
        // 700 leaves 12 samples in the last one.
        const int left = targetWidth - g * kGroup;
        if (left >= kGroup)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + g * kGroup), samples);
        else
            _mm_mask_storeu_epi8(target + g * kGroup, __mmask16((1u << left) - 1), samples);
    }
}

} // namespace

// Rows are independent and share one group table; the strides let planes carry padding.
void PlaneStretch::Run(const uint8_t* source, int sourceStride, uint8_t* target, int targetStride,
                       int rows) const {
    if (!valid_) return;
    for (int y = 0; y < rows; ++y)
        StretchRow(source + std::ptrdiff_t(y) * sourceStride, target + std::ptrdiff_t(y) * targetStride,
                   groups_.data(), int(groups_.size()), targetWidth_);
}
