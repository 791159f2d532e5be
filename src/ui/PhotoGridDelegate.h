#pragma once
#include <QImage>
#include <QStyledItemDelegate>
#include <map>
#include <utility>

// Draws one photo grid entry: the thumbnail centred in its 50x50 box (a
// quiet placeholder until it has arrived) and the icon of its motion effect
// in the bottom-left corner. A photo whose picture is not there shows a
// crossed frame with the reason and its file name.
class PhotoGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr QSize kCell{62, 62};
    static constexpr int kIconSize = 16;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Each effect's icon is drawn once per device pixel ratio: a grid paints
    // hundreds of them while pictures arrive.
    void PaintOwnTime(QPainter* painter, const QRect& box, const QString& time) const;
    QImage Icon(int code, qreal ratio) const;
    void PaintUnavailable(QPainter* painter, const QStyleOptionViewItem& option, const QRect& cell,
                          const QRect& box, const QString& name, const QString& why) const;

    mutable std::map<std::pair<int, qreal>, QImage> icons_;
};
