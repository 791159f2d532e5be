/*
 * Converts between the four style flags and the project file's one-digit caption style code.
 */
#include "core/TFontDesc.h"

int TFontDesc::StyleCode() const {
    // Strike-out overrides everything: bold with strike-out writes 0 and reads back plain.
    if (StrikeOut) return 0;
    return (Bold ? 1 : 0) | (Italic ? 2 : 0) | (Underline ? 4 : 0);
}

void TFontDesc::SetStyleCode(const QString& code) {
    Bold = Italic = Underline = StrikeOut = false;
    if (code.size() != 1 || code[0] < QChar('1') || code[0] > QChar('7')) return;
    const int value = code[0].unicode() - '0';
    Bold = value & 1;
    Italic = value & 2;
    Underline = value & 4;
}
