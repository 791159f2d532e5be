#pragma once
#include "core/TAdjust.h"
#include <QString>
#include <cstdint>

// One slide of an album: the photo, its motion effect code (0 "None" to 20)
// and its slide record (adjustments and texts). A plain record: a project
// file keeps it as the keys "PhotoN", "TransN", "Adjust...N" and "TextCountN...".
struct TSlide {
    QString Path;
    int32_t Effect = 0;
    TAdjust Adjust;

    bool operator==(const TSlide&) const = default;
};
