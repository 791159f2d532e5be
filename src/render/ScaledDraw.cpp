#include "render/ScaledDraw.h"
#include "render/WeighedBytes.h"

#include <emmintrin.h>
#include <immintrin.h>
#include <tmmintrin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

namespace {

// Weights count in 128ths: a channel times a weight stays within 16 bits.
constexpr int kWeightOne = 128;
// The two passes multiply two weights: the sum counts in 128 x 128ths.
constexpr int kShift = 14;

// Where a target pixel's centre falls in the picture along one axis: the
// first of the two picture pixels to mix and the weight of the second.
struct Sample {
    int first;
    int weight;
    __m128i weights; // (128 - weight, weight) four times, for the portable horizontal mix
};

// Target pixels [begin, end) whose centres lie inside [start, start + length).
std::pair<int, int> CoveredRange(double start, double length, int limit) {
    const int begin = int(std::clamp(std::ceil(start - 0.5), 0.0, double(limit)));
    const int end = int(std::clamp(std::ceil(start + length - 0.5), 0.0, double(limit)));
    return {begin, std::max(begin, end)};
}

std::vector<Sample> Samples(int begin, int end, double start, double length, int pictureSize) {
    std::vector<Sample> samples;
    samples.reserve(size_t(end - begin));
    const double scale = pictureSize / length;
    for (int i = begin; i < end; ++i) {
        const double position = std::clamp((i + 0.5 - start) * scale - 0.5, 0.0, double(pictureSize - 1));
        const int first = std::min(int(position), pictureSize - 1);
        // Not negative: adding a half and cutting off rounds as lround does.
        const int weight = int((position - first) * kWeightOne + 0.5);
        samples.push_back({first, weight, _mm_set1_epi32(int((kWeightOne - weight) | (weight << 16)))});
    }
    return samples;
}

// What both ways of drawing share: the target pixels to draw and where each
// row and column of them falls in the picture.
struct Plan {
    int left, right, top, bottom;
    std::vector<Sample> columns;
    std::vector<Sample> rows;
};

// ---- The portable way: a row mix of two picture rows, then a pixel-by-pixel column mix.

// Mixes two picture rows into 16-bit channels (times 128); one pixel more
// than the row repeats its last, so the horizontal pass may always read the
// pixel after the first of its pair.
void MixRows(const uint8_t* upper, const uint8_t* lower, int weight, int pixels, int16_t* mixed) {
    const __m128i upperWeight = _mm_set1_epi16(short(kWeightOne - weight));
    const __m128i lowerWeight = _mm_set1_epi16(short(weight));
    const int bytes = pixels * 4;
    int i = 0;
    for (; i + 16 <= bytes; i += 16) {
        const WeighedBytes sum = WeighedBytes::Of(upper + i, lower + i, upperWeight, lowerWeight);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + i), sum.low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + i + 8), sum.high);
    }
    for (; i < bytes; ++i)
        mixed[i] = int16_t(upper[i] * (kWeightOne - weight) + lower[i] * weight);
    for (int c = 0; c < 4; ++c)
        mixed[bytes + c] = mixed[bytes - 4 + c];
}

// One target pixel from the mixed row: the pair at `sample.first`, weighed.
__m128i MixPair(const int16_t* mixed, const Sample& sample) {
    const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + 4 * sample.first));
    const __m128i interleaved = _mm_unpacklo_epi16(pair, _mm_srli_si128(pair, 8));
    const __m128i sum = _mm_madd_epi16(interleaved, sample.weights);
    return _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << (kShift - 1))), kShift);
}

void MixColumns(const int16_t* mixed, const std::vector<Sample>& columns, uint32_t* target) {
    size_t i = 0;
    for (; i + 2 <= columns.size(); i += 2) {
        const __m128i pixels = _mm_packs_epi32(MixPair(mixed, columns[i]), MixPair(mixed, columns[i + 1]));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(target + i), _mm_packus_epi16(pixels, pixels));
    }
    if (i < columns.size()) {
        const __m128i pixel = _mm_packs_epi32(MixPair(mixed, columns[i]), _mm_setzero_si128());
        target[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel)));
    }
}

void DrawPortable(QImage& target, const Plan& plan, const QImage& picture) {
    // The row mix, with room for the repeated last pixel and a whole 16-byte read after it.
    std::vector<int16_t> mixed(size_t(picture.width() + 3) * 4);
    for (int y = plan.top; y < plan.bottom; ++y) {
        const Sample& row = plan.rows[size_t(y - plan.top)];
        const int second = std::min(row.first + 1, picture.height() - 1);
        MixRows(picture.constScanLine(row.first), picture.constScanLine(second), row.weight, picture.width(),
                mixed.data());
        MixColumns(mixed.data(), plan.columns, reinterpret_cast<uint32_t*>(target.scanLine(y)) + plan.left);
    }
}

// ---- The fast way: each picture row used is scaled across once (a byte
// shuffle and a multiply-add for two target pixels), then every target row
// is the weighed sum of two scaled rows. The scaled rows are the portable
// way's sums exactly; the row mix rounds once more on the way, so a channel
// may come out one level from the portable way's.

// Per two neighbouring target pixels of a row: the 16 picture bytes to
// read from `bases` (in bytes), which of them to pair channel by channel
// (`shuffles`), and the pairs' weights, each below 128 as the signed byte
// multiply needs.
struct ColumnTables {
    std::vector<int> bases;
    std::vector<std::array<int8_t, 16>> shuffles;
    std::vector<std::array<int8_t, 16>> weights;
};

// The two picture pixels a target pixel mixes and their weights, each below
// 128 as the signed byte multiply needs: a weight of 128 on either side does
// not fit a signed byte, so the whole weight on one pixel is half on it twice.
struct Taps {
    int first, second, weightOfFirst, weightOfSecond;
};

Taps TapsOf(const Sample& sample, int pictureWidth) {
    int first = sample.first, weight = sample.weight;
    if (weight == kWeightOne) ++first, weight = 0;
    if (weight == 0) return {first, first, kWeightOne / 2, kWeightOne / 2};
    return {first, std::min(first + 1, pictureWidth - 1), kWeightOne - weight, weight};
}

// The tables for `columns`, or false when some pair's four picture pixels do
// not lie within four neighbours (the picture shrunk to less than half) or
// the picture is narrower than four pixels.
bool MakeColumnTables(const std::vector<Sample>& columns, int pictureWidth, ColumnTables& tables) {
    if (pictureWidth < 4) return false;
    const size_t pairCount = (columns.size() + 1) / 2;
    tables.bases.assign(pairCount, 0);
    tables.shuffles.assign(pairCount, {});
    tables.weights.assign(pairCount, {});
    for (size_t p = 0; p < pairCount; ++p) {
        // An odd last pixel is paired with itself; its copy is never stored.
        const Taps taps[2] = {TapsOf(columns[2 * p], pictureWidth),
                              TapsOf(columns[std::min(2 * p + 1, columns.size() - 1)], pictureWidth)};
        const int lowest = taps[0].first;
        if (taps[1].second - lowest > 3) return false;
        const int base = std::min(lowest, pictureWidth - 4);
        tables.bases[p] = 4 * base; // in bytes
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 4; ++c) {
                tables.shuffles[p][8 * k + 2 * c] = int8_t(4 * (taps[k].first - base) + c);
                tables.shuffles[p][8 * k + 2 * c + 1] = int8_t(4 * (taps[k].second - base) + c);
                tables.weights[p][8 * k + 2 * c] = int8_t(taps[k].weightOfFirst);
                tables.weights[p][8 * k + 2 * c + 1] = int8_t(taps[k].weightOfSecond);
            }
    }
    return true;
}

// The same for eight target pixels at a time (AVX-512): one read of 64
// picture bytes (sixteen pixels) and a byte permutation across all of them.
// False when some eight pixels' picture pixels do not lie within sixteen
// neighbours (shrunk to less than half) or the picture is narrower than
// sixteen pixels.
constexpr int kWidePixels = 8;
constexpr int kWideReach = 16;

// Each whole on a cache line of its own: a read across two lines costs two.
struct alignas(64) Line {
    std::array<int8_t, 64> bytes;
};

// Per eight target pixels, the two taps of each (pixel k's at 2k and
// 2k + 1): their bytes' offsets from the group's base, and their weights.
// Half a cache line a group.
struct alignas(32) WideTaps {
    std::array<int8_t, 16> offsets;
    std::array<int8_t, 16> weights;
};

// Byte j = 8k + 2c + t of a group's permute and weights takes tap t of
// pixel k, for channel c.
constexpr int TapOfByte(int j) {
    return 2 * (j / 8) + j % 2;
}
constexpr int ChannelOfByte(int j) {
    return j % 8 / 2;
}

// Up to this many groups (1024 target pixels) the taps are also kept spread
// over the channels, two cache lines a group, ready for the permute; wider
// (HD), the spread tables would no longer stay in the first-level cache next
// to the row being scaled, and each group's taps are spread as it is drawn.
constexpr size_t kSpreadGroupsAtMost = 128;

struct WideColumnTables {
    std::vector<int> bases;
    std::vector<WideTaps> taps;
    std::vector<Line> permutes; // spread, or empty
    std::vector<Line> weights;  // spread, or empty
};

bool MakeWideColumnTables(const std::vector<Sample>& columns, int pictureWidth, WideColumnTables& tables) {
    if (pictureWidth < kWideReach) return false;
    const size_t groupCount = (columns.size() + kWidePixels - 1) / kWidePixels;
    tables.bases.assign(groupCount, 0);
    tables.taps.assign(groupCount, {});
    for (size_t g = 0; g < groupCount; ++g) {
        // A last group short of eight repeats its last pixel; the copies are never stored.
        Taps taps[kWidePixels];
        for (size_t k = 0; k < kWidePixels; ++k)
            taps[k] = TapsOf(columns[std::min(g * kWidePixels + k, columns.size() - 1)], pictureWidth);
        const int lowest = taps[0].first;
        if (taps[kWidePixels - 1].second - lowest >= kWideReach) return false;
        const int base = std::min(lowest, pictureWidth - kWideReach);
        tables.bases[g] = 4 * base; // in bytes
        WideTaps& group = tables.taps[g];
        for (int k = 0; k < kWidePixels; ++k) {
            group.offsets[size_t(2 * k)] = int8_t(4 * (taps[k].first - base));
            group.offsets[size_t(2 * k + 1)] = int8_t(4 * (taps[k].second - base));
            group.weights[size_t(2 * k)] = int8_t(taps[k].weightOfFirst);
            group.weights[size_t(2 * k + 1)] = int8_t(taps[k].weightOfSecond);
        }
    }
    tables.permutes.clear();
    tables.weights.clear();
    return true;
}

// What spreads a group's taps over the channels: permutes that pick each
// byte's offset and weight, and the channel to add to the offset.
struct Spreading {
    alignas(64) std::array<int8_t, 64> offsets;
    alignas(64) std::array<int8_t, 64> weights; // the weights follow the offsets
    alignas(64) std::array<int8_t, 64> channels;
    Spreading() {
        for (int j = 0; j < 64; ++j) {
            offsets[size_t(j)] = int8_t(TapOfByte(j));
            weights[size_t(j)] = int8_t(16 + TapOfByte(j));
            channels[size_t(j)] = int8_t(ChannelOfByte(j));
        }
    }
};
const Spreading kSpreading;

// A group's taps spread over the channels: its permute and its weights.
// The spreading's vectors are loaded once, before a loop over the groups.
struct SpreadingVectors {
    __m512i offsets, weights, channels;
};

__attribute__((target("avx512f,avx512bw,avx512vbmi"), always_inline)) inline SpreadingVectors
LoadSpreading() {
    return {_mm512_load_si512(kSpreading.offsets.data()), _mm512_load_si512(kSpreading.weights.data()),
            _mm512_load_si512(kSpreading.channels.data())};
}

__attribute__((target("avx512f,avx512bw,avx512vbmi"), always_inline)) inline std::pair<__m512i, __m512i>
SpreadAvx512(const WideTaps& taps, const SpreadingVectors& spreading) {
    constexpr __mmask64 kAll = ~__mmask64(0);
    const __m512i group = _mm512_zextsi256_si512(_mm256_load_si256(reinterpret_cast<const __m256i*>(&taps)));
    return {
        _mm512_add_epi8(_mm512_maskz_permutexvar_epi8(kAll, spreading.offsets, group), spreading.channels),
        _mm512_maskz_permutexvar_epi8(kAll, spreading.weights, group)};
}

// The spread tables, for the narrower frames.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void SpreadTablesAvx512(WideColumnTables& tables) {
    const size_t groupCount = tables.taps.size();
    tables.permutes.resize(groupCount);
    tables.weights.resize(groupCount);
    const SpreadingVectors spreading = LoadSpreading();
    for (size_t g = 0; g < groupCount; ++g) {
        const auto [permute, weights] = SpreadAvx512(tables.taps[g], spreading);
        _mm512_store_si512(&tables.permutes[g], permute);
        _mm512_store_si512(&tables.weights[g], weights);
    }
}

// One picture row scaled across: four 16-bit channels (times 128) per
// target pixel, two pixels at a time (the row has room for an odd last).
// The tables are read through plain pointers: the stores could otherwise
// alias the vectors' own pointers, which the loop would then reload.
__attribute__((target("ssse3"))) void ScaleRowSsse3(const uint8_t* row, const ColumnTables& tables,
                                                    int16_t* scaled) {
    const size_t pairCount = tables.bases.size();
    const int* bases = tables.bases.data();
    const auto* shuffles = reinterpret_cast<const __m128i*>(tables.shuffles.data());
    const auto* weights = reinterpret_cast<const __m128i*>(tables.weights.data());
    auto* out = reinterpret_cast<__m128i*>(scaled);
    for (size_t p = 0; p < pairCount; ++p) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + bases[p]));
        _mm_storeu_si128(out + p, _mm_maddubs_epi16(_mm_shuffle_epi8(bytes, _mm_loadu_si128(shuffles + p)),
                                                    _mm_loadu_si128(weights + p)));
    }
}

__attribute__((target("avx2"))) void ScaleRowAvx2(const uint8_t* row, const ColumnTables& tables,
                                                  int16_t* scaled) {
    const size_t pairCount = tables.bases.size();
    const int* bases = tables.bases.data();
    const auto* shuffles = reinterpret_cast<const __m128i*>(tables.shuffles.data());
    const auto* weights = reinterpret_cast<const __m128i*>(tables.weights.data());
    auto* out = reinterpret_cast<__m128i*>(scaled);
    size_t p = 0;
    for (; p + 2 <= pairCount; p += 2) {
        const __m256i bytes = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(row + bases[p + 1]),
                                                  reinterpret_cast<const __m128i*>(row + bases[p]));
        const __m256i shuffle = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffles + p));
        const __m256i weight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + p));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + p),
                            _mm256_maddubs_epi16(_mm256_shuffle_epi8(bytes, shuffle), weight));
    }
    if (p < pairCount) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + bases[p]));
        _mm_storeu_si128(out + p, _mm_maddubs_epi16(_mm_shuffle_epi8(bytes, _mm_loadu_si128(shuffles + p)),
                                                    _mm_loadu_si128(weights + p)));
    }
}

// Eight channels (two pixels) of a target row from two scaled rows, both
// times 128: upper + (lower - upper) x weight / 128, then / 128, each
// rounded (so within one level of the single rounding of the exact sum).
// `weight` is the lower row's weight times 256, below 128 x 256.
__attribute__((target("ssse3"), always_inline)) inline __m128i
MixScaled(const int16_t* upper, const int16_t* lower, __m128i weight) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower));
    const __m128i mixed = _mm_add_epi16(a, _mm_mulhrs_epi16(_mm_sub_epi16(b, a), weight));
    return _mm_mulhrs_epi16(mixed, _mm_set1_epi16(256));
}

// A target row from two scaled rows, four pixels at a time and the rest by
// two (the scaled rows have room for a whole last pair).
__attribute__((target("ssse3"), always_inline)) inline void MixScaledRowsFrom(int x, const int16_t* upper,
                                                                              const int16_t* lower,
                                                                              int weight, int pixels,
                                                                              uint32_t* target) {
    const __m128i weights = _mm_set1_epi16(short(weight << 8));
    for (; x + 4 <= pixels; x += 4) {
        const __m128i first = MixScaled(upper + 4 * x, lower + 4 * x, weights);
        const __m128i second = MixScaled(upper + 4 * x + 8, lower + 4 * x + 8, weights);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_packus_epi16(first, second));
    }
    for (; x < pixels; x += 2) {
        const __m128i two = MixScaled(upper + 4 * x, lower + 4 * x, weights);
        const __m128i bytes = _mm_packus_epi16(two, two);
        if (x + 2 <= pixels)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(target + x), bytes);
        else
            target[x] = uint32_t(_mm_cvtsi128_si32(bytes));
    }
}

__attribute__((target("ssse3"))) void MixScaledRowsSsse3(const int16_t* upper, const int16_t* lower,
                                                         int weight, int pixels, uint32_t* target) {
    MixScaledRowsFrom(0, upper, lower, weight, pixels, target);
}

// Sixteen channels (four pixels) as MixScaled; each 128-bit lane holds its
// own two pixels.
__attribute__((target("avx2"), always_inline)) inline __m256i
MixScaledAvx2(const int16_t* upper, const int16_t* lower, __m256i weight) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower));
    const __m256i mixed = _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), weight));
    return _mm256_mulhrs_epi16(mixed, _mm256_set1_epi16(256));
}

__attribute__((target("avx2"))) void MixScaledRowsAvx2(const int16_t* upper, const int16_t* lower, int weight,
                                                       int pixels, uint32_t* target) {
    const __m256i weights = _mm256_set1_epi16(short(weight << 8));
    int x = 0;
    for (; x + 8 <= pixels; x += 8) {
        const __m256i bytes =
            _mm256_packus_epi16(MixScaledAvx2(upper + 4 * x, lower + 4 * x, weights),
                                MixScaledAvx2(upper + 4 * x + 16, lower + 4 * x + 16, weights));
        // Lanes hold pixels (0-1, 4-5 | 2-3, 6-7) as 64-bit halves: put them in order.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x),
                            _mm256_permute4x64_epi64(bytes, _MM_SHUFFLE(3, 1, 2, 0)));
    }
    MixScaledRowsFrom(x, upper, lower, weight, pixels, target);
}

// One picture row scaled across, eight target pixels at a time: one
// permute gathers the picture bytes, one multiply-add weighs them.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void
ScaleRowAvx512Spread(const uint8_t* row, const WideColumnTables& tables, int16_t* scaled) {
    const size_t groupCount = tables.bases.size();
    const int* bases = tables.bases.data();
    const auto* permutes = reinterpret_cast<const __m512i*>(tables.permutes.data());
    const auto* weights = reinterpret_cast<const __m512i*>(tables.weights.data());
    auto* out = reinterpret_cast<__m512i*>(scaled);
    for (size_t g = 0; g < groupCount; ++g) {
        const __m512i bytes = _mm512_loadu_si512(row + bases[g]);
        const __m512i pairs =
            _mm512_maskz_permutexvar_epi8(~__mmask64(0), _mm512_loadu_si512(permutes + g), bytes);
        _mm512_storeu_si512(out + g, _mm512_maddubs_epi16(pairs, _mm512_loadu_si512(weights + g)));
    }
}

// The same from the half-line taps, spread over the channels on the way.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void
ScaleRowAvx512Compact(const uint8_t* row, const WideColumnTables& tables, int16_t* scaled) {
    const size_t groupCount = tables.bases.size();
    const int* bases = tables.bases.data();
    const WideTaps* taps = tables.taps.data();
    auto* out = reinterpret_cast<__m512i*>(scaled);
    const SpreadingVectors spreading = LoadSpreading();
    for (size_t g = 0; g < groupCount; ++g) {
        const auto [permute, weights] = SpreadAvx512(taps[g], spreading);
        const __m512i bytes = _mm512_loadu_si512(row + bases[g]);
        const __m512i pairs = _mm512_maskz_permutexvar_epi8(~__mmask64(0), permute, bytes);
        _mm512_storeu_si512(out + g, _mm512_maddubs_epi16(pairs, weights));
    }
}

// Thirty-two channels (eight pixels) as MixScaled; each 128-bit lane holds
// its own two pixels.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i
MixScaledAvx512(const int16_t* upper, const int16_t* lower, __m512i weight) {
    const __m512i a = _mm512_loadu_si512(upper);
    const __m512i b = _mm512_loadu_si512(lower);
    const __m512i mixed = _mm512_add_epi16(a, _mm512_mulhrs_epi16(_mm512_sub_epi16(b, a), weight));
    return _mm512_mulhrs_epi16(mixed, _mm512_set1_epi16(256));
}

// A scaled row alone (the lower row's weight is 0, as in a sideways pan)
// needs only the rounding.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i
RoundScaledAvx512(const int16_t* row) {
    return _mm512_mulhrs_epi16(_mm512_loadu_si512(row), _mm512_set1_epi16(256));
}

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void
MixScaledRowsAvx512(const int16_t* upper, const int16_t* lower, int weight, int pixels, uint32_t* target) {
    // The pack leaves 64-bit quarters (two pixels each) in the order 0 4 1 5 2 6 3 7.
    // (The masked forms of the permutes: GCC's plain ones read an undefined register.)
    const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
    int x = 0;
    if (weight == 0) {
        for (; x + 16 <= pixels; x += 16) {
            const __m512i bytes =
                _mm512_packus_epi16(RoundScaledAvx512(upper + 4 * x), RoundScaledAvx512(upper + 4 * x + 32));
            _mm512_storeu_si512(target + x, _mm512_maskz_permutexvar_epi64(__mmask8(0xFF), order, bytes));
        }
    } else {
        const __m512i weights = _mm512_set1_epi16(short(weight << 8));
        for (; x + 16 <= pixels; x += 16) {
            const __m512i bytes =
                _mm512_packus_epi16(MixScaledAvx512(upper + 4 * x, lower + 4 * x, weights),
                                    MixScaledAvx512(upper + 4 * x + 32, lower + 4 * x + 32, weights));
            _mm512_storeu_si512(target + x, _mm512_maskz_permutexvar_epi64(__mmask8(0xFF), order, bytes));
        }
    }
    MixScaledRowsFrom(x, upper, lower, weight, pixels, target);
}

enum class Vector { Ssse3, Avx2, Avx512 };

constexpr size_t kLineChannels = sizeof(Line) / sizeof(int16_t);

// Two picture rows scaled across, kept while the next target rows use them.
class ScaledRows {
public:
    // `scaledPixels`: how many pixels a scaled row holds (whole pairs or groups).
    ScaledRows(const QImage& picture, std::function<void(const uint8_t*, int16_t*)> scaleRow,
               size_t scaledPixels)
        : picture_(picture), scaleRow_(std::move(scaleRow)) {
        // Room for more: the wide mix reads up to a pair past.
        const size_t channels = 4 * scaledPixels + 16;
        for (Slot& slot : slots_)
            slot.lines.assign((channels + kLineChannels - 1) / kLineChannels, {});
    }

    // Picture row `row` scaled across; the row `keep` stays in its slot.
    const int16_t* Get(int row, int keep) {
        for (Slot& slot : slots_)
            if (slot.row == row) return slot.Channels();
        Slot& slot = slots_[0].row == keep ? slots_[1] : slots_[0];
        slot.row = row;
        scaleRow_(picture_.constScanLine(row), slot.Channels());
        return slot.Channels();
    }

private:
    struct Slot {
        int row = -1;
        std::vector<Line> lines; // 16-bit channels, from a cache line's start
        int16_t* Channels() { return reinterpret_cast<int16_t*>(lines.data()); }
    };
    const QImage& picture_;
    std::function<void(const uint8_t*, int16_t*)> scaleRow_;
    std::array<Slot, 2> slots_;
};

bool HasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

bool HasAvx512() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vbmi");
    return has;
}

// False, drawing nothing, when the picture cannot be drawn this way. The
// widest way takes the next narrower one where its tables cannot be made.
bool DrawFast(QImage& target, const Plan& plan, const QImage& picture, Vector vector) {
    WideColumnTables wideTables;
    ColumnTables tables;
    std::function<void(const uint8_t*, int16_t*)> scaleRow;
    size_t scaledPixels = 0;
    if (vector == Vector::Avx512 && MakeWideColumnTables(plan.columns, picture.width(), wideTables)) {
        if (wideTables.taps.size() <= kSpreadGroupsAtMost) SpreadTablesAvx512(wideTables);
        if (wideTables.permutes.empty())
            scaleRow = [&wideTables](const uint8_t* row, int16_t* scaled) {
                ScaleRowAvx512Compact(row, wideTables, scaled);
            };
        else
            scaleRow = [&wideTables](const uint8_t* row, int16_t* scaled) {
                ScaleRowAvx512Spread(row, wideTables, scaled);
            };
        scaledPixels = kWidePixels * wideTables.bases.size();
    } else {
        if (!MakeColumnTables(plan.columns, picture.width(), tables)) return false;
        if (vector == Vector::Ssse3)
            scaleRow = [&tables](const uint8_t* row, int16_t* scaled) { ScaleRowSsse3(row, tables, scaled); };
        else
            scaleRow = [&tables](const uint8_t* row, int16_t* scaled) { ScaleRowAvx2(row, tables, scaled); };
        scaledPixels = 2 * tables.bases.size();
        if (vector == Vector::Avx512) vector = Vector::Avx2;
    }
    ScaledRows scaled(picture, std::move(scaleRow), scaledPixels);
    const int pixels = plan.right - plan.left;
    // scanLine() on a target checks for sharing at every call: once here.
    uint8_t* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int y = plan.top; y < plan.bottom; ++y) {
        const Sample& row = plan.rows[size_t(y - plan.top)];
        int first = row.first, weight = row.weight;
        if (weight == kWeightOne) ++first, weight = 0;
        const int second = weight == 0 ? first : std::min(first + 1, picture.height() - 1);
        const int16_t* upper = scaled.Get(first, second);
        const int16_t* lower = scaled.Get(second, first);
        auto* out = reinterpret_cast<uint32_t*>(bits + y * stride) + plan.left;
        if (vector == Vector::Avx512)
            MixScaledRowsAvx512(upper, lower, weight, pixels, out);
        else if (vector == Vector::Avx2)
            MixScaledRowsAvx2(upper, lower, weight, pixels, out);
        else
            MixScaledRowsSsse3(upper, lower, weight, pixels, out);
    }
    return true;
}

// The plan, or false when the call cannot draw.
bool MakePlan(const QImage& target, const QRectF& rect, const QImage& picture, Plan& plan) {
    if (target.format() != QImage::Format_RGB32 || picture.format() != QImage::Format_RGB32 ||
        picture.isNull() || !(rect.width() > 0) || !(rect.height() > 0) || !std::isfinite(rect.right()) ||
        !std::isfinite(rect.bottom()) || !std::isfinite(rect.x()) || !std::isfinite(rect.y()))
        return false;
    std::tie(plan.left, plan.right) = CoveredRange(rect.x(), rect.width(), target.width());
    std::tie(plan.top, plan.bottom) = CoveredRange(rect.y(), rect.height(), target.height());
    if (plan.left == plan.right || plan.top == plan.bottom) return true;
    plan.columns = Samples(plan.left, plan.right, rect.x(), rect.width(), picture.width());
    plan.rows = Samples(plan.top, plan.bottom, rect.y(), rect.height(), picture.height());
    return true;
}

bool Draw(QImage& target, const QRectF& rect, const QImage& picture, ScaledDrawPath path) {
    Plan plan;
    if (!MakePlan(target, rect, picture, plan)) return false;
    if (plan.columns.empty() || plan.rows.empty()) return true;
    if (path == ScaledDrawPath::Best)
        path = HasAvx512()  ? ScaledDrawPath::Avx512
               : HasAvx2()  ? ScaledDrawPath::Avx2
               : HasSsse3() ? ScaledDrawPath::Ssse3
                            : ScaledDrawPath::Portable;
    const Vector vector = path == ScaledDrawPath::Avx512 ? Vector::Avx512
                          : path == ScaledDrawPath::Avx2 ? Vector::Avx2
                                                         : Vector::Ssse3;
    const bool drawn = path != ScaledDrawPath::Portable && DrawFast(target, plan, picture, vector);
    if (!drawn) DrawPortable(target, plan, picture);
    return true;
}

} // namespace

QRect CoveredPixels(const QRectF& rect, QSize targetSize) {
    if (!(rect.width() > 0) || !(rect.height() > 0) || !std::isfinite(rect.right()) ||
        !std::isfinite(rect.bottom()) || !std::isfinite(rect.x()) || !std::isfinite(rect.y()))
        return {};
    const auto [left, right] = CoveredRange(rect.x(), rect.width(), targetSize.width());
    const auto [top, bottom] = CoveredRange(rect.y(), rect.height(), targetSize.height());
    return left == right || top == bottom ? QRect() : QRect(left, top, right - left, bottom - top);
}

bool ScaledDrawPathSupported(ScaledDrawPath path) {
    switch (path) {
    case ScaledDrawPath::Ssse3:
        return HasSsse3();
    case ScaledDrawPath::Avx2:
        return HasAvx2();
    case ScaledDrawPath::Avx512:
        return HasAvx512();
    default:
        return true;
    }
}

bool DrawScaledBilinear(QImage& target, const QRectF& rect, const QImage& picture) {
    return Draw(target, rect, picture, ScaledDrawPath::Best);
}

bool DrawScaledBilinearBy(ScaledDrawPath path, QImage& target, const QRectF& rect, const QImage& picture) {
    return ScaledDrawPathSupported(path) && Draw(target, rect, picture, path);
}
