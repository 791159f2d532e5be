/*
 * Converts between Windows 0x00BBGGRR values and Qt colours by swapping the red and blue bytes;
 * the high byte and alpha are not carried across.
 */
#include "render/WindowsColor.h"

QRgb WindowsColorToRgb(int32_t color) {
    const auto value = static_cast<uint32_t>(color);
    // Example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor WindowsColorToQColor(int32_t color, int alpha) {
    const QRgb rgb = WindowsColorToRgb(color);
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha & 0xFF);
}

int32_t RgbToWindowsColor(QRgb rgb) {
    return static_cast<int32_t>((uint32_t(qBlue(rgb)) << 16) | (uint32_t(qGreen(rgb)) << 8) |
                                uint32_t(qRed(rgb)));
}
