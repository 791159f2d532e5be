/*
 * Draws a slide record's captions onto a picture. Each text gets a TextStyle from MakeTextStyle.
 * DrawCaption then paints its shadow and caption onto a transparent layer from MakeTextLayer, and
 * DrawLayer lays that layer over the picture. DrawTexts lays the texts out at canvas size,
 * optionally halved. DrawTextsScaled lays them out at picture size, multiplied by `scale` and
 * shifted by `origin`. Texts whose style cannot be made are skipped.
 */
#include "render/TextOverlay.h"
#include "render/FontFamilies.h"
#include "render/WindowsColor.h"
#include <algorithm>

namespace {

// 96 dots per inch, so that a point is 4/3 of a pixel.
constexpr int kDotsPerMeter = 3780;
// Sizes from damaged records are kept to what can still be drawn.
constexpr int kLargestPointSize = 1000;

// Lays the layer over the picture, stretched when their sizes differ.
void DrawLayer(QImage& picture, const QImage& layer) {
    QPainter painter(&picture);
    if (layer.size() == picture.size()) {
        painter.drawImage(0, 0, layer);
        return;
    }
    // Smoothing is only needed when the layer is stretched; an equal-sized layer is copied pixel
    // for pixel above.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture.rect(), layer);
}

} // namespace

bool MakeTextStyle(const TText& text, int pointSize, TextStyle& style) {
    const QString family = FontFamilies::Installed(text.FName);
    // The size is checked before the cap, so a halved size of 1 (truncated to 0) drops the text.
    if (pointSize <= 0 || family.isEmpty()) return false;
    QFont font(family);
    font.setPointSize(std::min(pointSize, kLargestPointSize));
    // FStyle bits: 1 bold, 2 italic, 4 underline, 8 strike-out; other bits are ignored.
    font.setBold(text.FStyle & 1);
    font.setItalic(text.FStyle & 2);
    font.setUnderline(text.FStyle & 4);
    font.setStrikeOut(text.FStyle & 8);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    style.font = font;
    // Shadow and caption share one alpha, the low byte of Trans.
    style.shadow = WindowsColorToQColor(text.bColor, text.Trans & 0xFF);
    style.colour = WindowsColorToQColor(text.FColor, text.Trans & 0xFF);
    return true;
}

QPoint BoundedTextPoint(int x, int y) {
    return {std::clamp(x, -kFarthestTextPosition, kFarthestTextPosition),
            std::clamp(y, -kFarthestTextPosition, kFarthestTextPosition)};
}

QImage MakeTextLayer(QSize size) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) return layer;
    layer.fill(Qt::transparent);
    layer.setDotsPerMeterX(kDotsPerMeter);
    layer.setDotsPerMeterY(kDotsPerMeter);
    return layer;
}

void DrawCaption(QPainter& painter, const QString& caption, QPoint position, QPoint shadowOffset,
                 const TextStyle& style) {
    painter.setFont(style.font);
    painter.setPen(style.shadow);
    // A zero-size box with kTextFlags anchors the text's top-left corner at the point. The shadow
    // goes first so the caption covers it.
    painter.drawText(QRectF(position + shadowOffset, QSizeF(0, 0)), kTextFlags, caption);
    painter.setPen(style.colour);
    painter.drawText(QRectF(position, QSizeF(0, 0)), kTextFlags, caption);
}

void DrawTexts(QImage& picture, int canvasWidth, int canvasHeight, bool half, const TAdjust& adjust) {
    const int count = adjust.TextCount();
    if (count == 0 || picture.isNull() || canvasWidth <= 0 || canvasHeight <= 0) return;
    QImage layer = MakeTextLayer({canvasWidth, canvasHeight});
    if (layer.isNull()) return;
    // Integer halving truncates: X 101 becomes 50 and FSize 13 becomes 6 points.
    const int divisor = half ? 2 : 1;
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (int i = 0; i < count; ++i) {
            const TText& text = adjust.Texts[i];
            TextStyle style;
            if (!MakeTextStyle(text, text.FSize / divisor, style)) continue;
            DrawCaption(painter, text.Caption, BoundedTextPoint(text.X / divisor, text.Y / divisor),
                        BoundedTextPoint(text.bX / divisor, text.bY / divisor), style);
        }
    }
    // The painter's block has ended, so painting on the layer is finished before it is read.
    DrawLayer(picture, layer);
}

void DrawTextsScaled(QImage& picture, const TAdjust& adjust, double scale, QPoint origin) {
    const int count = adjust.TextCount();
    if (count == 0 || picture.isNull() || scale <= 0) return;
    // The layer has the picture's size, so DrawLayer draws it unstretched.
    QImage layer = MakeTextLayer(picture.size());
    if (layer.isNull()) return;
    // Clamping before multiplying keeps the product bounded: X 100 at scale 2.5 gives 250.
    const auto scaled = [scale](int x, int y) {
        const QPoint point = BoundedTextPoint(x, y);
        return QPoint(qRound(point.x() * scale), qRound(point.y() * scale));
    };
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (int i = 0; i < count; ++i) {
            const TText& text = adjust.Texts[i];
            TextStyle style;
            // The unscaled size goes through the positivity and family checks; the fractional size
            // is set next.
            if (!MakeTextStyle(text, text.FSize, style)) continue;
            // A fractional point size keeps small scales exact: FSize 11 at 0.3 gives 3.3 points
            // rather than a whole number.
            style.font.setPointSizeF(std::min(text.FSize, kLargestPointSize) * scale);
            // Only the position is moved by `origin`; the shadow offset stays relative to it.
            DrawCaption(painter, text.Caption, origin + scaled(text.X, text.Y), scaled(text.bX, text.bY),
                        style);
        }
    }
    DrawLayer(picture, layer);
}
