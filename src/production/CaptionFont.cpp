#include "production/CaptionFont.h"
#include "render/FontFamilies.h"
#include "render/WindowsColor.h"
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {
// Bounds a font size read from a project file to something drawable.
constexpr int kLargestPixelSize = 1000;
constexpr int kDefaultPoints = 8;
// Brightness as the eye sees it (qGray, 0..255) from which a caption gets a
// dark shadow: white, yellow, light grey do; blue, red, black do not.
constexpr int kLightCaption = 128;

// A caption whose family is not installed still names its button: it is
// drawn in the face of the default caption font rather than left out.
const char kFallbackFamily[] = "Liberation Sans";
} // namespace

QFont CaptionFont(const TFontDesc& font, int sizeFactor) {
    const QString family = FontFamilies::Installed(font.Name);
    QFont result(family.isEmpty() ? QString(kFallbackFamily) : family);
    const double points = static_cast<double>(font.Size > 0 ? font.Size : kDefaultPoints) * sizeFactor;
    const long pixels = std::lround(points * 4.0 / 3.0);
    result.setPixelSize(static_cast<int>(std::clamp<long>(pixels, 1, kLargestPixelSize)));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return result;
}

void DrawButtonCaption(QPainter& painter, const QString& caption, const TFontDesc& font, int sizeFactor,
                       int buttonX, int buttonWidth, int top) {
    if (caption.isEmpty()) return;
    const QFont qfont = CaptionFont(font, sizeFactor);
    const QFontMetrics metrics(qfont);
    const int left = buttonX + (buttonWidth - metrics.horizontalAdvance(caption)) / 2;
    const QColor color = WindowsColorToQColor(font.Color);
    painter.setFont(qfont);
    if (qGray(color.rgb()) >= kLightCaption) {
        // A light caption gets a dark shadow below and right of it, so that
        // it reads on a light part of the picture too.
        const int offset = std::max(1, sizeFactor);
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(left + offset, top + metrics.ascent() + offset, caption);
    }
    painter.setPen(color);
    painter.drawText(left, top + metrics.ascent(), caption);
}
