#pragma once
#include <QWidget>

class QPainter;
class TDVDMenu;

// Shows the menu control's picture, in edit mode with the title-safe area
// outlined (the view's own: never part of the menu video), and hands it the
// mouse: the pointer shape, dragging in edit mode, clicks and double clicks.
// It takes the control's size and its place in the menu area (the parent)
// from the control's Bounds, which follow the video format.
class TDVDMenuWidget : public QWidget {
    Q_OBJECT
public:
    TDVDMenuWidget(TDVDMenu& menu, QWidget* parent);
    ~TDVDMenuWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A button was released on in player mode: the album (0..8) to play.
    void albumChosen(int album);
    // A button was double-clicked in edit mode: its caption is to be edited.
    void buttonDoubleClicked(int button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void UpdatePointer();
    void FollowBounds();
    void DrawTitleSafeArea(QPainter& painter, QSize pictureSize);

    TDVDMenu& menu_;
};
