#pragma once
#include <QWidget>

class TDVDMenu;

// Shows the menu control's picture and hands it the mouse: the pointer
// shape, dragging in edit mode, clicks and double clicks.
class TDVDMenuWidget : public QWidget {
    Q_OBJECT
public:
    TDVDMenuWidget(TDVDMenu& menu, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdatePointer();

    TDVDMenu& menu_;
};
