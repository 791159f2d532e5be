#include "ui/PhotoGridDelegate.h"
#include "render/EffectIcons.h"
#include "workflow/PhotoGridModel.h"
#include <QApplication>
#include <QPainter>

void PhotoGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    const QRect cell = option.rect.adjusted(2, 2, -2, -2);
    if (option.state & QStyle::State_Selected) painter->fillRect(cell, option.palette.highlight());
    const QRect box(cell.center() - QPoint(25, 25), QSize(50, 50));
    const QImage picture = index.data(Qt::DecorationRole).value<QImage>();
    if (picture.isNull()) {
        painter->fillRect(box.adjusted(4, 4, -4, -4), option.palette.mid());
    } else {
        const QSize shown = picture.size().scaled(box.size(), Qt::KeepAspectRatio);
        const QRect target(box.center() - QPoint(shown.width() / 2, shown.height() / 2), shown);
        painter->drawImage(target, picture);
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QImage icon = Icon(index.data(PhotoGridModel::EffectCodeRole).toInt(), ratio);
    painter->drawImage(QRect(QPoint(box.left(), box.bottom() - kIconSize + 1), QSize(kIconSize, kIconSize)),
                       icon);
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(option.palette.highlight().color().darker(130), 1, Qt::DotLine));
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QImage PhotoGridDelegate::Icon(int code, qreal ratio) const {
    const std::pair<int, qreal> key{code, ratio};
    auto found = icons_.find(key);
    if (found == icons_.end()) found = icons_.emplace(key, EffectIcon(code, kIconSize, ratio)).first;
    return found->second;
}

QSize PhotoGridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return kCell;
}
