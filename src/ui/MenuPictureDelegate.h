#pragma once
#include <QStyledItemDelegate>

// Draws one menu picture entry: the thumbnail centred in its 110x80 box (a
// quiet placeholder until it has arrived) on the highlight colour when it is
// selected; the entries carry no caption. The menu background's entry has a
// frame and a tick.
class MenuPictureDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr QSize kBox{110, 80};
    static constexpr QSize kCell{122, 92};

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static void DrawCurrentMark(QPainter* painter, const QStyleOptionViewItem& option, QRect box);
};
