#pragma once
#include <QWidget>

class TTextEditor;

// The widget shell of the text editor: shows its picture at its own size and
// forwards the mouse (click, drag, hover) to it; the pointer becomes a hand
// over a text. UI thread only.
class TTextEditorWidget : public QWidget {
    Q_OBJECT
public:
    TTextEditorWidget(TTextEditor& editor, QWidget* parent);

    // The editor took a new picture: the widget takes its size.
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TTextEditor& editor_;
};
