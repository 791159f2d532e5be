/*
 * Paints a menu picture entry: the highlight fill when selected, the thumbnail fitted and centred
 * in a fixed box or a grey placeholder, and for the model's current entry a frame and a round tick
 * badge whose colours swap with selection.
 */
#include "ui/MenuPictureDelegate.h"
#include "workflow/MenuPictureListModel.h"
#include <QPainter>
#include <QPolygon>

void MenuPictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    painter->save();
    // A 1-pixel inset on each side: a 122x92 cell gives a 120x90 fill.
    const QRect cell = option.rect.adjusted(1, 1, -1, -1);
    if (option.state & QStyle::State_Selected) painter->fillRect(cell, option.palette.highlight());
    const QRect box(cell.center() - QPoint(kBox.width() / 2, kBox.height() / 2), kBox);
    const QImage picture = index.data(Qt::DecorationRole).value<QImage>();
    if (picture.isNull()) {
        // With no picture yet, a grey block inset 8 pixels stands in.
        painter->fillRect(box.adjusted(8, 8, -8, -8), option.palette.mid());
    } else {
        // Example: a 720x576 picture scales to 100x80 in the 110x80 box and is centred, 5 pixels
        // in from each side.
        const QSize shown = picture.size().scaled(box.size(), Qt::KeepAspectRatio);
        const QRect target(box.center() - QPoint(shown.width() / 2, shown.height() / 2), shown);
        painter->drawImage(target, picture);
    }
    if (index.data(MenuPictureListModel::CurrentRole).toBool()) DrawCurrentMark(painter, option, box);
    painter->restore();
}

// The background's entry: a frame in the highlight colour around its box
// and a tick in its corner, seen also when another entry is selected.
void MenuPictureDelegate::DrawCurrentMark(QPainter* painter, const QStyleOptionViewItem& option, QRect box) {
    // On a selected entry the mark takes the highlighted text colour, so it shows against the
    // highlight fill.
    const QColor mark = option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                              : option.palette.highlight().color();
    painter->setPen(QPen(mark, 3));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box.adjusted(1, 1, -2, -2));
    // The 16x16 badge sits 3 pixels in from the box's top and right edges.
    const QRect badge(box.right() - 19, box.top() + 3, 16, 16);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(mark);
    painter->drawEllipse(badge);
    // The tick in the colour the badge stands on.
    painter->setPen(
        QPen(option.state & QStyle::State_Selected ? option.palette.highlight().color() : Qt::white, 2));
    painter->drawPolyline(QPolygon(
        {badge.topLeft() + QPoint(4, 8), badge.topLeft() + QPoint(7, 11), badge.topLeft() + QPoint(12, 5)}));
}

QSize MenuPictureDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return kCell;
}
