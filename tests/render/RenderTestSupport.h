#pragma once
#include "support/RunProgram.h"
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdlib>

// Helpers shared by the render tests: small pictures with a known layout,
// files and the command-line tools that make fixtures.
namespace RenderTest {

inline const QRgb kTopLeft = qRgb(220, 30, 30);
inline const QRgb kTopRight = qRgb(30, 200, 40);
inline const QRgb kBottomLeft = qRgb(40, 50, 210);
inline const QRgb kBottomRight = qRgb(250, 250, 250);

// Four flat quadrants, so that orientation and colours can be checked.
inline QImage QuadrantPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            picture.setPixel(x, y,
                             bottom ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft));
        }
    return picture;
}

inline int ChannelDistance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a tool from its argv; true when it exits with status 0.
inline bool RunTool(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    ToolOptions options;
    options.mergeErrorOutput = true;
    const ToolResult run = RunProgram(QStringList{program} + arguments, options);
    if (output) *output = QString::fromLocal8Bit(run.output);
    return run.ok();
}

} // namespace RenderTest
