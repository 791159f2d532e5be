#pragma once
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Writes a photo of one colour to `path` (the format follows the extension)
// and returns the path.
inline QString WriteFlatPhoto(const QString& path, QSize size, QColor color) {
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(color);
    photo.save(path);
    return path;
}
