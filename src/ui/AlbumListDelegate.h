#pragma once
#include <QStyledItemDelegate>

// Draws one album list entry: the album's thumbnail photo centred in its
// 110x80 box (a quiet placeholder until it has arrived) and the caption
// "n files - hh:mm:ss" below it.
class AlbumListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr QSize kPicture{110, 80};
    static constexpr QSize kCell{150, 112};

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
