#include "ui/MenuPictureDelegate.h"
#include <QPainter>

void MenuPictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    painter->save();
    const QRect cell = option.rect.adjusted(1, 1, -1, -1);
    if (option.state & QStyle::State_Selected) painter->fillRect(cell, option.palette.highlight());
    const QRect box(cell.center() - QPoint(kBox.width() / 2, kBox.height() / 2), kBox);
    const QImage picture = index.data(Qt::DecorationRole).value<QImage>();
    if (picture.isNull()) {
        painter->fillRect(box.adjusted(8, 8, -8, -8), option.palette.mid());
    } else {
        const QSize shown = picture.size().scaled(box.size(), Qt::KeepAspectRatio);
        const QRect target(box.center() - QPoint(shown.width() / 2, shown.height() / 2), shown);
        painter->drawImage(target, picture);
    }
    painter->restore();
}

QSize MenuPictureDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return kCell;
}
