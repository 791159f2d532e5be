#include "render/EffectIcons.h"
#include <QPainter>

QImage EffectIcon(int code, int size, qreal devicePixelRatio) {
    const int pixels = qMax(1, qRound(size * devicePixelRatio));
    QImage icon(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    icon.setDevicePixelRatio(devicePixelRatio);
    icon.fill(Qt::transparent);
    if (code < 0 || code > 20) return icon;
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(20, 20, 20, 200));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, size, size), 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(size * 2 / 3);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QString::number(code));
    return icon;
}
