/*
 * Paints each album entry inside its cell, shrunk by 3 pixels on every side. A selected entry gets
 * a rounded highlight. The decoration image is scaled to fit the picture box with its aspect kept,
 * and the display text is elided on one line below it. sizeHint returns kCell for every entry,
 * which the list's uniform item sizes rely on.
 */
#include "ui/AlbumListDelegate.h"
#include <QPainter>

void AlbumListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    const QRect cell = option.rect.adjusted(3, 3, -3, -3);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.highlight());
        painter->drawRoundedRect(cell, 4, 4);
    }
    // The picture box is centred across the cell and starts 4 pixels below its top.
    const QRect box(QPoint(cell.center().x() - kPicture.width() / 2, cell.top() + 4), kPicture);
    const QImage picture = index.data(Qt::DecorationRole).value<QImage>();
    if (picture.isNull()) {
        painter->fillRect(box, option.palette.mid());
    } else {
        // Example: a 400x300 picture in the 110x80 box becomes 106x80, since 80 * 400 / 300 is 106
        // in integer division.
        const QSize shown = picture.size().scaled(box.size(), Qt::KeepAspectRatio);
        const QRect target(box.center() - QPoint(shown.width() / 2, shown.height() / 2) + QPoint(1, 1),
                           shown);
        painter->drawImage(target, picture);
    }
    // The caption box runs from 3 pixels below the picture to the bottom of the cell.
    const QRect captionBox(cell.left(), box.bottom() + 3, cell.width(), cell.bottom() - box.bottom() - 3);
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    painter->drawText(captionBox, Qt::AlignHCenter | Qt::AlignTop,
                      option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                    captionBox.width()));
    painter->restore();
}

QSize AlbumListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return kCell;
}
