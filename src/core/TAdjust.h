#pragma once
#include "core/TText.h"
#include <array>
#include <cstdint>

// The slide record of one photo: eight adjustment values and ten texts.
struct TAdjust {
    static constexpr int kTextSlots = 10;

    int32_t Rotate = 0; // quarter turns 0..3
    int32_t Flip = 0;   // 0 none, 1 horizontal, 2 vertical
    int32_t Brightness = 0;
    int32_t Contrast = 0;
    int32_t Gamma = 10; // tenths, 10 = 1.0
    int32_t Red = 0;
    int32_t Green = 0;
    int32_t Blue = 0;
    std::array<TText, kTextSlots> Texts;

    // Index of the first text with an empty caption, or 10.
    int TextCount() const;
    bool HasNoTexts() const;
    // The eight values are neutral; texts are not considered.
    bool IsNeutral() const;
    // Eight values neutral and all ten texts back to their defaults.
    void Reset();

    bool operator==(const TAdjust&) const = default;
};
