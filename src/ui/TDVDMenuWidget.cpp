#include "ui/TDVDMenuWidget.h"
#include "production/TDVDMenu.h"
#include <QMouseEvent>
#include <QPainter>

TDVDMenuWidget::TDVDMenuWidget(TDVDMenu& menu, QWidget* parent) : QWidget(parent), menu_(menu) {
    setMouseTracking(true);
    setAccessibleName("Disc menu");
    menu_.OnRepaint = [this](TDVDMenu&) {
        // The menu's size follows the video format.
        if (size() != sizeHint()) updateGeometry();
        update();
    };
}

QSize TDVDMenuWidget::sizeHint() const {
    const QImage& picture = menu_.Composite();
    return picture.isNull() ? QSize(320, 240) : picture.size();
}

QSize TDVDMenuWidget::minimumSizeHint() const {
    return sizeHint();
}

void TDVDMenuWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage& picture = menu_.Composite();
    if (!picture.isNull()) painter.drawImage(0, 0, picture);
}

void TDVDMenuWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    menu_.MouseMove(at.x(), at.y(), event->buttons() & Qt::LeftButton);
    UpdatePointer();
}

void TDVDMenuWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    menu_.MouseUp1(at.x(), at.y(), event->button() == Qt::LeftButton);
    UpdatePointer(); // a click in player mode puts the arrow back
}

void TDVDMenuWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    menu_.MouseDDown1(at.x(), at.y());
}

void TDVDMenuWidget::UpdatePointer() {
    switch (menu_.Pointer()) {
    case MenuPointer::Hand:
        setCursor(Qt::PointingHandCursor);
        break;
    case MenuPointer::Move:
        setCursor(Qt::SizeAllCursor);
        break;
    case MenuPointer::Arrow:
        unsetCursor();
        break;
    }
}
