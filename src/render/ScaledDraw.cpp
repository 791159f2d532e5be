#include "render/ScaledDraw.h"
#include "render/WeighedBytes.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Weights count in 128ths: a channel times a weight stays within 16 bits.
constexpr int kWeightOne = 128;

// Where a target pixel's centre falls in the picture along one axis: the
// first of the two picture pixels to mix and the weight of the second.
struct Sample {
    int first;
    int weight;
    __m128i weights; // (128 - weight, weight) four times, for the horizontal mix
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
        const int weight = int(std::lround((position - first) * kWeightOne));
        samples.push_back({first, weight, _mm_set1_epi32(int((kWeightOne - weight) | (weight << 16)))});
    }
    return samples;
}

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
    constexpr int kShift = 14; // 128 x 128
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

} // namespace

bool DrawScaledBilinear(QImage& target, const QRectF& rect, const QImage& picture) {
    if (target.format() != QImage::Format_RGB32 || picture.format() != QImage::Format_RGB32 ||
        picture.isNull() || !(rect.width() > 0) || !(rect.height() > 0) || !std::isfinite(rect.right()) ||
        !std::isfinite(rect.bottom()) || !std::isfinite(rect.x()) || !std::isfinite(rect.y()))
        return false;
    const auto [left, right] = CoveredRange(rect.x(), rect.width(), target.width());
    const auto [top, bottom] = CoveredRange(rect.y(), rect.height(), target.height());
    if (left == right || top == bottom) return true;
    const std::vector<Sample> columns = Samples(left, right, rect.x(), rect.width(), picture.width());
    const std::vector<Sample> rows = Samples(top, bottom, rect.y(), rect.height(), picture.height());
    // The row mix, with room for the repeated last pixel and a whole 16-byte read after it.
    std::vector<int16_t> mixed(size_t(picture.width() + 3) * 4);
    for (int y = top; y < bottom; ++y) {
        const Sample& row = rows[size_t(y - top)];
        const int second = std::min(row.first + 1, picture.height() - 1);
        MixRows(picture.constScanLine(row.first), picture.constScanLine(second), row.weight, picture.width(),
                mixed.data());
        MixColumns(mixed.data(), columns, reinterpret_cast<uint32_t*>(target.scanLine(y)) + left);
    }
    return true;
}
