#pragma once
#include <QString>
#include <cstdint>

// A font as the project stores it: family, size in points, colour
// (0x00BBGGRR), character set and the four style flags.
struct TFontDesc {
    QString Name = "MS Sans Serif";
    int Size = 8;
    int32_t Color = 0;
    int Charset = 1;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    // Caption style code of the project file: 1 bold, 2 italic, 4 underline
    // combined; any style with strike-out is written as 0.
    int StyleCode() const;
    // Clears the style, then sets it from a code text "1".."7"; anything else
    // leaves the font plain.
    void SetStyleCode(const QString& code);

    bool operator==(const TFontDesc&) const = default;
};
