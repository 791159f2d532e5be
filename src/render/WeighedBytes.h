#pragma once
#include <emmintrin.h>

#include <cstdint>

// Sixteen bytes of each of two rows, weighed: a * weightA + b * weightB per
// byte, as two halves of eight 16-bit lanes (the caller keeps the sums
// within 16 bits).
struct WeighedBytes {
    __m128i low;
    __m128i high;

    static WeighedBytes Of(const uint8_t* a, const uint8_t* b, __m128i weightA, __m128i weightB) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
        return {_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(first, zero), weightA),
                              _mm_mullo_epi16(_mm_unpacklo_epi8(second, zero), weightB)),
                _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(first, zero), weightA),
                              _mm_mullo_epi16(_mm_unpackhi_epi8(second, zero), weightB))};
    }
};
