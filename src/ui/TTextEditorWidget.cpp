/*
 * Paints the TTextEditor's picture at the editor's size and passes it the left-button press and
 * release and every move (with whether the left button is held); the editor's callbacks repaint
 * the widget and switch its pointer.
 */
#include "ui/TTextEditorWidget.h"
#include "render/TTextEditor.h"
#include <QMouseEvent>
#include <QPainter>

TTextEditorWidget::TTextEditorWidget(TTextEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    setAccessibleName(tr("Text editor"));
    // Without tracking, moves arrive only while a button is held, so hovering could not change the
    // pointer.
    setMouseTracking(true);
    editor_.OnPicture = [this](TTextEditor&) { update(); };
    editor_.OnCursorChange = [this](TTextEditor&, bool hand) {
        setCursor(hand ? Qt::OpenHandCursor : Qt::ArrowCursor);
    };
}

void TTextEditorWidget::Resize() {
    setFixedSize(editor_.ControlSize());
    update();
}

void TTextEditorWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (editor_.Picture().isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(0, 0, editor_.Picture());
}

void TTextEditorWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        editor_.MouseDown1(event->position().toPoint().x(), event->position().toPoint().y());
}

void TTextEditorWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    editor_.MouseMove(at.x(), at.y(), event->buttons() & Qt::LeftButton);
}

void TTextEditorWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        editor_.MouseUp1(event->position().toPoint().x(), event->position().toPoint().y());
}
