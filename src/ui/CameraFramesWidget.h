#pragma once
#include <QWidget>

class CameraFramesEditor;

// The widget shell of the custom camera move's frames: shows the editor's
// picture at its own size and forwards the mouse and the keys to it (Tab
// within it is not taken: Space switches between the start and the end
// frame, the arrows move the selected one, Shift for larger steps, + and -
// resize it). Its accessible description says where both frames are.
// UI thread only.
class CameraFramesWidget : public QWidget {
    Q_OBJECT
public:
    CameraFramesWidget(CameraFramesEditor& editor, QWidget* parent);

    // The editor took a new picture or new frames: the widget takes its
    // size and shows them.
    void Refresh();

signals:
    // The user moved or resized a frame.
    void FramesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Describe();

    CameraFramesEditor& editor_;
};
