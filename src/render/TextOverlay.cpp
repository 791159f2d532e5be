#include "render/TextOverlay.h"
#include "render/WindowsColor.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <mutex>

namespace {

// 96 dots per inch, so that a point is 4/3 of a pixel.
constexpr int kDotsPerMeter = 3780;
// Sizes from damaged records are kept to what can still be drawn.
constexpr int kLargestPointSize = 1000;

QString ResolvedFamily(const QString& family) {
    return QFontInfo(QFont(family)).family();
}

// A family counts as installed when the font database holds it or when
// fontconfig maps it to a face of its own choosing (Arial to Liberation
// Sans) rather than to its default face for unknown names.
bool IsFamilyInstalled(const QString& family) {
    static std::mutex cacheMutex;
    static QHash<QString, bool> cache;
    std::lock_guard lock(cacheMutex);
    const auto found = cache.constFind(family);
    if (found != cache.constEnd()) return *found;
    static const QString fallback = ResolvedFamily("Quendra No Such Family");
    const bool installed = !family.trimmed().isEmpty() &&
                           (QFontDatabase::hasFamily(family) || ResolvedFamily(family) != fallback);
    cache.insert(family, installed);
    return installed;
}

} // namespace

bool MakeTextStyle(const TText& text, int pointSize, TextStyle& style) {
    if (pointSize <= 0 || !IsFamilyInstalled(text.FName)) return false;
    QFont font(text.FName);
    font.setPointSize(std::min(pointSize, kLargestPointSize));
    font.setBold(text.FStyle & 1);
    font.setItalic(text.FStyle & 2);
    font.setUnderline(text.FStyle & 4);
    font.setStrikeOut(text.FStyle & 8);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    style.font = font;
    style.shadow = WindowsColorToQColor(text.bColor, text.Trans & 0xFF);
    style.colour = WindowsColorToQColor(text.FColor, text.Trans & 0xFF);
    return true;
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
    painter.drawText(QRectF(position + shadowOffset, QSizeF(0, 0)), kTextFlags, caption);
    painter.setPen(style.colour);
    painter.drawText(QRectF(position, QSizeF(0, 0)), kTextFlags, caption);
}

void DrawTexts(QImage& picture, int canvasWidth, int canvasHeight, bool half, const TAdjust& adjust) {
    const int count = adjust.TextCount();
    if (count == 0 || picture.isNull() || canvasWidth <= 0 || canvasHeight <= 0) return;
    QImage layer = MakeTextLayer({canvasWidth, canvasHeight});
    if (layer.isNull()) return;
    const int divisor = half ? 2 : 1;
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (int i = 0; i < count; ++i) {
            const TText& text = adjust.Texts[i];
            TextStyle style;
            if (!MakeTextStyle(text, text.FSize / divisor, style)) continue;
            DrawCaption(painter, text.Caption, {text.X / divisor, text.Y / divisor},
                        {text.bX / divisor, text.bY / divisor}, style);
        }
    }
    QPainter painter(&picture);
    if (layer.size() == picture.size()) {
        painter.drawImage(0, 0, layer);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture.rect(), layer);
}
