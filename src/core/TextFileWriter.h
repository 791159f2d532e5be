#pragma once
#include <QString>

// Writes `text` as UTF-8 to `path`, creating or truncating the file; nothing
// is added (no terminator, no line end). False with `error` set when the file
// cannot be written completely.
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);
