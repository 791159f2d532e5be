#include "media/PlaneStretch.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>

namespace {

// Weights count in 128ths, each below 128 as the signed byte multiply needs.
constexpr int kWeightOne = 128;
constexpr int kGroup = 32; // target samples per step
constexpr int kReach = 64; // source bytes one step reads

} // namespace

bool PlaneStretch::Supported() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
    return has;
}

PlaneStretch::PlaneStretch(int sourceWidth, int targetWidth) : targetWidth_(targetWidth) {
    if (!Supported() || sourceWidth < kReach || targetWidth <= 0) return;
    const double scale = double(sourceWidth) / targetWidth;
    const int groupCount = (targetWidth + kGroup - 1) / kGroup;
    groups_.resize(size_t(groupCount));
    for (int g = 0; g < groupCount; ++g) {
        int firsts[kGroup], seconds[kGroup], weights[kGroup];
        for (int k = 0; k < kGroup; ++k) {
            // A last group short of 32 repeats its last sample; the copies are never stored.
            const int i = std::min(g * kGroup + k, targetWidth - 1);
            const double position = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(sourceWidth - 1));
            int first = int(position);
            int weight = int(std::lround((position - first) * kWeightOne));
            if (weight == kWeightOne) ++first, weight = 0;
            firsts[k] = first;
            seconds[k] = std::min(first + 1, sourceWidth - 1);
            weights[k] = weight;
        }
        if (seconds[kGroup - 1] - firsts[0] >= kReach) return; // shrunk too far for one read
        Group& group = groups_[size_t(g)];
        group.base = std::min(firsts[0], sourceWidth - kReach);
        for (int k = 0; k < kGroup; ++k) {
            // The whole weight on one sample is half on it twice.
            const bool whole = weights[k] == 0;
            group.pairs[size_t(2 * k)] = uint8_t(firsts[k] - group.base);
            group.pairs[size_t(2 * k + 1)] = uint8_t((whole ? firsts[k] : seconds[k]) - group.base);
            group.weights[size_t(2 * k)] = int8_t(whole ? kWeightOne / 2 : kWeightOne - weights[k]);
            group.weights[size_t(2 * k + 1)] = int8_t(whole ? kWeightOne / 2 : weights[k]);
        }
    }
    valid_ = true;
}

namespace {

// One row: per group one read, a byte permutation into pairs, a multiply-add
// into 16-bit sums (times 128), rounded and narrowed to bytes. The masked
// permute and narrowing: GCC's plain ones read an undefined register.
template <typename Group>
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi"))) void
StretchRow(const uint8_t* source, uint8_t* target, const Group* groups, int groupCount, int targetWidth) {
    const __m512i rounding = _mm512_set1_epi16(256);
    for (int g = 0; g < groupCount; ++g) {
        const Group& group = groups[g];
        const __m512i bytes = _mm512_loadu_si512(source + group.base);
        const __m512i pairs =
            _mm512_maskz_permutexvar_epi8(~__mmask64(0), _mm512_loadu_si512(group.pairs.data()), bytes);
        const __m512i sums = _mm512_maddubs_epi16(pairs, _mm512_loadu_si512(group.weights.data()));
        const __m256i samples =
            _mm512_maskz_cvtusepi16_epi8(~__mmask32(0), _mm512_mulhrs_epi16(sums, rounding));
        const int left = targetWidth - g * kGroup;
        if (left >= kGroup)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + g * kGroup), samples);
        else
            _mm256_mask_storeu_epi8(target + g * kGroup, (__mmask32(1) << left) - 1, samples);
    }
}

} // namespace

void PlaneStretch::Run(const uint8_t* source, int sourceStride, uint8_t* target, int targetStride,
                       int rows) const {
    if (!valid_) return;
    for (int y = 0; y < rows; ++y)
        StretchRow(source + ptrdiff_t(y) * sourceStride, target + ptrdiff_t(y) * targetStride, groups_.data(),
                   int(groups_.size()), targetWidth_);
}
