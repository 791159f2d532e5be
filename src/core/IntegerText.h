#pragma once
#include <QString>
#include <stdexcept>

// A value that should be a whole decimal number and is not.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// Conversions of INI values to 32-bit integers.
class IntegerText {
public:
    // Whole decimal number with an optional sign, in 32-bit range.
    static bool TryParse(const QString& text, int* value);
    // As TryParse; throws ConversionError naming the text otherwise.
    static int Parse(const QString& text);
    // As TryParse; `fallback` when the text is not a number.
    static int ParseOr(const QString& text, int fallback);
};
