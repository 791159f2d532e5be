#include "ui/TDVDMenuWidget.h"
#include "production/TDVDMenu.h"
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <limits>

namespace {
// Opacity of the title-safe outline: seen, yet not mistaken for the menu.
constexpr int kSafeAreaAlpha = 160;
} // namespace

TDVDMenuWidget::TDVDMenuWidget(TDVDMenu& menu, QWidget* parent) : QWidget(parent), menu_(menu) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Disc menu"));
    menu_.OnRepaint = [this](TDVDMenu&) {
        FollowBounds();
        update();
    };
    // The pointer is back to the arrow before anything else happens.
    menu_.OnClickButton = [this](TDVDMenu&, int index) {
        UpdatePointer();
        emit albumChosen(index);
    };
    menu_.OnDClickButton = [this](TDVDMenu&, int index) {
        UpdatePointer();
        emit buttonDoubleClicked(index);
    };
    FollowBounds();
}

TDVDMenuWidget::~TDVDMenuWidget() {
    menu_.OnRepaint = nullptr;
    menu_.OnClickButton = nullptr;
    menu_.OnDClickButton = nullptr;
}

QSize TDVDMenuWidget::sizeHint() const {
    return menu_.Bounds.size();
}

QSize TDVDMenuWidget::minimumSizeHint() const {
    return sizeHint();
}

void TDVDMenuWidget::FollowBounds() {
    if (geometry() == menu_.Bounds) return;
    setGeometry(menu_.Bounds);
    updateGeometry();
}

void TDVDMenuWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage& picture = menu_.Composite();
    if (picture.isNull()) return;
    painter.drawImage(0, 0, picture);
    if (!menu_.PlayerMode()) DrawTitleSafeArea(painter, picture.size());
}

// A thin dashed outline, light over dark and dark over light, of where texts
// and buttons are safe from a television's overscan.
void TDVDMenuWidget::DrawTitleSafeArea(QPainter& painter, QSize pictureSize) {
    const QRect safe = TDVDMenu::TitleSafeArea(pictureSize);
    QPen pen(QColor(255, 255, 255, kSafeAreaAlpha), 1, Qt::DashLine);
    pen.setDashPattern({4, 4});
    painter.setPen(pen);
    painter.drawRect(safe.adjusted(0, 0, -1, -1));
    pen.setColor(QColor(0, 0, 0, kSafeAreaAlpha));
    pen.setDashOffset(4);
    painter.setPen(pen);
    painter.drawRect(safe.adjusted(0, 0, -1, -1));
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

// The pointer left the menu: no button stays in the hover colour.
void TDVDMenuWidget::leaveEvent(QEvent* event) {
    // A point no button can contain, also one dragged over the edges.
    constexpr int kNowhere = std::numeric_limits<int>::min();
    menu_.MouseMove(kNowhere, kNowhere, false);
    UpdatePointer();
    QWidget::leaveEvent(event);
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

// Coming in with Tab starts at the first button, with Shift+Tab at the last.
void TDVDMenuWidget::focusInEvent(QFocusEvent* event) {
    if (menu_.SelectedButton() < 0 && menu_.GetCount() > 0)
        Select(event->reason() == Qt::BacktabFocusReason ? menu_.GetCount() - 1 : 0);
    QWidget::focusInEvent(event);
}

void TDVDMenuWidget::focusOutEvent(QFocusEvent* event) {
    Select(-1);
    QWidget::focusOutEvent(event);
}

bool TDVDMenuWidget::focusNextPrevChild(bool next) {
    const int target = menu_.SelectedButton() + (next ? 1 : -1);
    if (hasFocus() && menu_.SelectedButton() >= 0 && target >= 0 && target < menu_.GetCount()) {
        Select(target);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void TDVDMenuWidget::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        menu_.NudgeButton(-step, 0);
        break;
    case Qt::Key_Right:
        menu_.NudgeButton(step, 0);
        break;
    case Qt::Key_Up:
        menu_.NudgeButton(0, -step);
        break;
    case Qt::Key_Down:
        menu_.NudgeButton(0, step);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        menu_.ActivateButton();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// A screen reader hears which button the keyboard is on.
void TDVDMenuWidget::Select(int button) {
    menu_.SelectButton(button);
    const int selected = menu_.SelectedButton();
    setAccessibleDescription(
        selected < 0
            ? QString()
            : tr("Button %1 of %2: %3").arg(selected + 1).arg(menu_.GetCount()).arg(menu_.Caption(selected)));
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}
