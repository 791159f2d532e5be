/*
 * Paints one photo grid cell: the selection fill, then a 50x50 box holding a crossed frame with a
 * reason and name, a grey placeholder or the thumbnail, and over it the effect icon, an own-time
 * tag and a focus outline. The model's roles supply the picture, the reason it is missing, the
 * effect code and the own time. Effect icons are built once per code and pixel ratio and kept in
 * icons_.
 */
#include "ui/PhotoGridDelegate.h"
#include "render/EffectIcons.h"
#include "workflow/PhotoGridModel.h"
#include <QApplication>
#include <QPainter>
#include <algorithm>

void PhotoGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    const QRect cell = option.rect.adjusted(2, 2, -2, -2);
    if (option.state & QStyle::State_Selected) painter->fillRect(cell, option.palette.highlight());
    const QRect box(cell.center() - QPoint(25, 25), QSize(50, 50));
    const QImage picture = index.data(Qt::DecorationRole).value<QImage>();
    // A non-empty MissingRole string takes precedence over any picture the entry has.
    const QString unavailable = index.data(PhotoGridModel::MissingRole).toString();
    if (!unavailable.isEmpty()) {
        PaintUnavailable(painter, option, cell, box, index.data(Qt::DisplayRole).toString(), unavailable);
    } else if (picture.isNull()) {
        painter->fillRect(box.adjusted(4, 4, -4, -4), option.palette.mid());
    } else {
        const QSize shown = picture.size().scaled(box.size(), Qt::KeepAspectRatio);
        const QRect target(box.center() - QPoint(shown.width() / 2, shown.height() / 2), shown);
        painter->drawImage(target, picture);
    }
    // Icons are built at the painting device's pixel ratio, or 1 when there is no device.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QImage icon = Icon(index.data(PhotoGridModel::EffectCodeRole).toInt(), ratio);
    // The icon sits in the box's bottom-left corner; bottom() is the last row inside the box,
    // hence the + 1.
    painter->drawImage(QRect(QPoint(box.left(), box.bottom() - kIconSize + 1), QSize(kIconSize, kIconSize)),
                       icon);
    if (const QString time = index.data(PhotoGridModel::OwnTimeRole).toString(); !time.isEmpty())
        PaintOwnTime(painter, box, time);
    if (option.state & QStyle::State_HasFocus) {
        // A dotted outline, darker than the highlight, marks the keyboard focus.
        painter->setPen(QPen(option.palette.highlight().color().darker(130), 1, Qt::DotLine));
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

// A photo kept in the album whose picture is not there: a crossed frame,
// the reason inside it and the file name under it.
void PhotoGridDelegate::PaintUnavailable(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QRect& cell, const QRect& box, const QString& name,
                                         const QString& why) const {
    // The frame leaves 12 pixels at the bottom of the box for the file name.
    const QRect frame = box.adjusted(2, 2, -2, -12);
    painter->fillRect(frame, option.palette.window());
    painter->setPen(QPen(QColor(190, 40, 40), 1));
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    painter->drawLine(frame.topLeft(), frame.bottomRight());
    painter->drawLine(frame.topRight(), frame.bottomLeft());
    QFont small = option.font;
    // Three quarters of the font's size, but never under 6 points.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
    painter->setFont(small);
    painter->setPen(option.palette.text().color());
    painter->drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, why);
    // The name spans the cell's full width, from just below the frame to the cell's bottom, elided
    // in the middle when too long.
    const QRect nameRect(cell.left(), frame.bottom() + 1, cell.width(), cell.bottom() - frame.bottom());
    painter->drawText(nameRect, Qt::AlignHCenter | Qt::AlignTop,
                      QFontMetrics(small).elidedText(name, Qt::ElideMiddle, cell.width()));
}

// A photo with a display time of its own shows it on a dark tag at the
// picture's top right corner.
void PhotoGridDelegate::PaintOwnTime(QPainter* painter, const QRect& box, const QString& time) const {
    QFont font = painter->font();
    font.setPixelSize(10);
    painter->setFont(font);
    const QSize text = painter->fontMetrics().size(Qt::TextSingleLine, time);
    // The tag is 4 pixels wider than the text, ends at the box's right edge and is flush with its
    // top.
    const QRect tag(QPoint(box.right() - text.width() - 4, box.top()),
                    QSize(text.width() + 4, text.height()));
    // Alpha 200 of 255 lets the picture show faintly through the tag.
    painter->fillRect(tag, QColor(18, 22, 28, 200));
    painter->setPen(QColor(255, 196, 56));
    painter->drawText(tag, Qt::AlignCenter, time);
}

QImage PhotoGridDelegate::Icon(int code, qreal ratio) const {
    // Keyed by code and ratio together, so a device with another pixel ratio gets icons of its
    // own.
    const std::pair<int, qreal> key{code, ratio};
    auto found = icons_.find(key);
    // Built on first use; later calls return the cached image.
    if (found == icons_.end()) found = icons_.emplace(key, EffectIcon(code, kIconSize, ratio)).first;
    return found->second;
}

QSize PhotoGridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return kCell;
}
