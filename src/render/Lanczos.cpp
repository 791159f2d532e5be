#include "render/Lanczos.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <emmintrin.h>
#include <vector>

// Separable Lanczos-3 in 14-bit fixed point: first the columns (on the full
// width, 16 bytes at a time), then the rows of the much shorter intermediate.
// Taps that would fall outside the picture are folded onto its edge pixels.

namespace {

constexpr int kLobes = 3;
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// The taps of one output pixel: `count` source indexes from `first`, an even
// number (padded with a zero weight) so that they go in pairs.
struct Taps {
    int first = 0;
    int count = 0;
    std::vector<int16_t> weights;
};

double Kernel(double x) {
    if (x == 0) return 1;
    if (std::abs(x) >= kLobes) return 0;
    const double pix = M_PI * x;
    return kLobes * std::sin(pix) * std::sin(pix / kLobes) / (pix * pix);
}

std::vector<Taps> ComputeTaps(int inputSize, int outputSize) {
    const double scale = double(inputSize) / outputSize;
    const double stretch = std::max(scale, 1.0); // widen the kernel when shrinking
    const double support = kLobes * stretch;
    std::vector<Taps> all(outputSize);
    for (int i = 0; i < outputSize; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        const int from = int(std::floor(centre - support)) + 1;
        const int to = int(std::ceil(centre + support)) - 1;
        // Fold taps beyond the edges onto the edge pixels.
        const int first = std::clamp(from, 0, inputSize - 1);
        const int last = std::clamp(to, 0, inputSize - 1);
        std::vector<double> weights(last - first + 1, 0.0);
        double sum = 0;
        for (int j = from; j <= to; ++j) {
            const double weight = Kernel((j - centre) / stretch);
            weights[std::clamp(j, 0, inputSize - 1) - first] += weight;
            sum += weight;
        }
        Taps& taps = all[i];
        taps.first = first;
        taps.count = int(weights.size() + weights.size() % 2);
        if (first + taps.count > inputSize) taps.first = std::max(0, inputSize - taps.count);
        taps.weights.assign(taps.count, 0);
        const int offset = first - taps.first;
        int total = 0;
        for (size_t k = 0; k < weights.size(); ++k) {
            taps.weights[offset + k] = int16_t(std::lround(weights[k] / sum * kWeightOne));
            total += taps.weights[offset + k];
        }
        // Rounding must not change the brightness: the sum is exactly one.
        auto largest = std::max_element(taps.weights.begin(), taps.weights.end());
        *largest = int16_t(*largest + (kWeightOne - total));
    }
    return all;
}

inline __m128i Rounded(__m128i sum) {
    return _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(kWeightOne / 2)), kWeightBits);
}

uint8_t ClampByte(int value) {
    return uint8_t(std::clamp(value, 0, 255));
}

// Two 16-bit weights side by side in every 32-bit lane, for pmaddwd.
inline int32_t PackedPair(const Taps& taps, int k) {
    return int32_t(uint32_t(uint16_t(taps.weights[k])) | (uint32_t(uint16_t(taps.weights[k + 1])) << 16));
}

// One pair of source rows of an output row.
struct RowPair {
    const uchar* a;
    const uchar* b;
    __m128i weights;
};

// Output row = weighted sum of source rows, all byte lanes alike.
void ResampleColumns(const QImage& source, QImage& target, const std::vector<Taps>& rowTaps) {
    const int bytes = source.width() * 4;
    const int vectorBytes = bytes - bytes % 16;
    const int lastRow = source.height() - 1;
    std::vector<const uchar*> rows(source.height());
    for (int y = 0; y <= lastRow; ++y)
        rows[y] = source.constScanLine(y);
    const __m128i zero = _mm_setzero_si128();
    std::vector<RowPair> pairs;
    for (int y = 0; y < target.height(); ++y) {
        const Taps& taps = rowTaps[y];
        pairs.clear();
        for (int k = 0; k < taps.count; k += 2)
            pairs.push_back({rows[std::min(taps.first + k, lastRow)],
                             rows[std::min(taps.first + k + 1, lastRow)],
                             _mm_set1_epi32(PackedPair(taps, k))});
        uchar* out = target.scanLine(y);
        for (int x = 0; x < vectorBytes; x += 16) {
            __m128i sum0 = zero, sum1 = zero, sum2 = zero, sum3 = zero;
            for (const RowPair& pair : pairs) {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair.a + x));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair.b + x));
                const __m128i low = _mm_unpacklo_epi8(a, b), high = _mm_unpackhi_epi8(a, b);
                sum0 = _mm_add_epi32(sum0, _mm_madd_epi16(_mm_unpacklo_epi8(low, zero), pair.weights));
                sum1 = _mm_add_epi32(sum1, _mm_madd_epi16(_mm_unpackhi_epi8(low, zero), pair.weights));
                sum2 = _mm_add_epi32(sum2, _mm_madd_epi16(_mm_unpacklo_epi8(high, zero), pair.weights));
                sum3 = _mm_add_epi32(sum3, _mm_madd_epi16(_mm_unpackhi_epi8(high, zero), pair.weights));
            }
            const __m128i words0 = _mm_packs_epi32(Rounded(sum0), Rounded(sum1));
            const __m128i words1 = _mm_packs_epi32(Rounded(sum2), Rounded(sum3));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(words0, words1));
        }
        for (int x = vectorBytes; x < bytes; ++x) {
            int sum = kWeightOne / 2;
            for (int k = 0; k < taps.count; ++k)
                sum += taps.weights[k] * rows[std::min(taps.first + k, lastRow)][x];
            out[x] = ClampByte(sum >> kWeightBits);
        }
    }
}

// Output pixel = weighted sum of neighbouring source pixels, two at a time.
void ResampleRows(const QImage& source, QImage& target, const std::vector<Taps>& columnTaps) {
    const __m128i zero = _mm_setzero_si128();
    const int lastPixel = source.width() - 1;
    std::vector<std::vector<int32_t>> weights(columnTaps.size());
    for (size_t x = 0; x < columnTaps.size(); ++x)
        for (int k = 0; k < columnTaps[x].count; k += 2)
            weights[x].push_back(PackedPair(columnTaps[x], k));
    for (int y = 0; y < target.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(source.constScanLine(y));
        auto* out = reinterpret_cast<uint32_t*>(target.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            const Taps& taps = columnTaps[x];
            const int32_t* pairWeights = weights[x].data();
            __m128i sum = zero;
            for (int k = 0; k < taps.count; k += 2) {
                const int first = taps.first + k;
                const __m128i pixels = first + 1 <= lastPixel
                                           ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + first))
                                           : _mm_cvtsi32_si128(int(in[first]));
                // b0 g0 r0 a0 b1 g1 r1 a1 -> b0 b1 g0 g1 r0 r1 a0 a1 as 16-bit lanes
                const __m128i words = _mm_unpacklo_epi8(pixels, zero);
                const __m128i paired = _mm_unpacklo_epi16(words, _mm_unpackhi_epi64(words, words));
                sum = _mm_add_epi32(sum, _mm_madd_epi16(paired, _mm_set1_epi32(pairWeights[k / 2])));
            }
            const __m128i words = _mm_packs_epi32(Rounded(sum), zero);
            out[x] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(words, zero))) | 0xFF000000u;
        }
    }
}

} // namespace

QImage ResampleLanczos(const QImage& source, int width, int height) {
    if (source.isNull() || width <= 0 || height <= 0) return {};
    const QImage input =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    if (input.size() == QSize(width, height)) return input;
    QImage columns(input.width(), height, QImage::Format_RGB32);
    QImage result(width, height, QImage::Format_RGB32);
    if (columns.isNull() || result.isNull()) return {};
    ResampleColumns(input, columns, ComputeTaps(input.height(), height));
    ResampleRows(columns, result, ComputeTaps(input.width(), width));
    return result;
}
