/*
 * Reads and writes HD sizes as the width, an x and the height.
 */
#include "media/EncoderFormat.h"
#include <QStringList>

QSize EncoderFormat::ParseHdSize(const QString& text) {
    const QStringList parts = text.trimmed().split('x');
    if (parts.size() != 2) return {};
    // A non-numeric part reads as 0, so the size fails IsHdSize and comes back invalid.
    const QSize size(parts[0].toInt(), parts[1].toInt());
    return IsHdSize(size) ? size : QSize();
}

QString EncoderFormat::HdSizeText(QSize size) {
    return QString("%1x%2").arg(size.width()).arg(size.height());
}
