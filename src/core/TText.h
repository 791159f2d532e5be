#pragma once
#include <QString>
#include <cstdint>

// One text overlay of a slide. Positions and offsets are full-frame pixels,
// colours Windows values 0x00BBGGRR, Trans an opacity 0..255.
struct TText {
    int32_t X = -99;
    int32_t Y = -99;
    int32_t Trans = 255;
    int32_t Rotate = 0; // stored and saved, not used for drawing
    QString Caption;
    int32_t bColor = 0;
    int32_t bX = 2;
    int32_t bY = 2;
    QString FName = "Arial";
    int32_t FSize = 20;
    int32_t FColor = 0x00FFFF;
    int32_t FStyle = 1; // 1 bold, 2 italic, 4 underline, 8 strike-out

    bool operator==(const TText&) const = default;
};
