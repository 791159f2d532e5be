#pragma once
#include <QWidget>

class QPainter;
class TDVDMenu;

// Shows the menu control's picture, in edit mode with the title-safe area
// outlined (the view's own: never part of the menu video), and hands it the
// mouse: the pointer shape, dragging in edit mode, clicks and double clicks.
// It takes the control's size and its place in the menu area (the parent)
// from the control's Bounds, which follow the video format.
// The keyboard does what the mouse does: Tab and Shift+Tab go from button to
// button (and on to the next control after the last), the arrow keys move
// the selected button by a pixel (with Shift by ten), Enter edits its
// caption (plays its album in player mode).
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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void UpdatePointer();
    void Select(int button);
    void FollowBounds();
    void DrawTitleSafeArea(QPainter& painter, QSize pictureSize);

    TDVDMenu& menu_;
};
