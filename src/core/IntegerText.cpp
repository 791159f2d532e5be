/*
 * Parses INI text as a 32-bit decimal integer. TryParse checks every character before toInt, and
 * Parse and ParseOr turn its failure into an exception or a fallback.
 */
#include "core/IntegerText.h"

bool IntegerText::TryParse(const QString& text, int* value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 12) return false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        // A lone "+" or "-" counts as no sign, so it fails as a non-digit.
        const bool sign = i == 0 && (c == '-' || c == '+') && trimmed.size() > 1;
        if (!sign && (c < '0' || c > '9')) return false;
    }
    bool ok = false;
    // toInt still rejects text such as "9999999999" that is outside 32-bit range.
    const int parsed = trimmed.toInt(&ok, 10);
    if (ok) *value = parsed;
    return ok;
}

int IntegerText::Parse(const QString& text) {
    int value = 0;
    if (!TryParse(text, &value))
        throw ConversionError(QString("'%1' is not a valid integer value").arg(text));
    return value;
}

int IntegerText::ParseOr(const QString& text, int fallback) {
    int value = 0;
    return TryParse(text, &value) ? value : fallback;
}
