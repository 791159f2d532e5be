/*
 * Draws the camera-frames editor's picture and passes mouse and key input to the editor. The
 * editor's change callback repaints, refreshes the accessible description and emits FramesChanged.
 * A mouse press and a Space press also repaint and redescribe on their own. The arrow and size
 * keys call no repaint here, so their changes show only through that callback.
 */
#include "ui/CameraFramesWidget.h"
#include "render/CameraFramesEditor.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// One arrow press moves the selected frame by 1% of the picture; with Shift (kLargeStep) it moves
// 10%.
constexpr double kStep = 0.01;     // a share of the picture per arrow press
constexpr double kLargeStep = 0.1; // with Shift
// Plus multiplies the frame size by 1.05 and Minus by 1/1.05 (about 0.952), so one Plus followed
// by one Minus passes factors whose product is 1.
constexpr double kGrowStep = 1.05;

// Any cursor kind not listed below falls back to the plain arrow.
Qt::CursorShape ShapeOf(CameraFramesEditor::Cursor cursor) {
    switch (cursor) {
    case CameraFramesEditor::Cursor::Move:
        return Qt::SizeAllCursor;
    case CameraFramesEditor::Cursor::ResizeDiagonal:
        return Qt::SizeFDiagCursor;
    case CameraFramesEditor::Cursor::ResizeAntiDiagonal:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Turns a share from 0 to 1 into whole percent text, e.g. 0.256 gives "26".
QString Percent(double share) {
    return QString::number(qRound(share * 100));
}

} // namespace

CameraFramesWidget::CameraFramesWidget(CameraFramesEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    setAccessibleName(tr("Camera frames"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Replaces any earlier callback on the editor, so this widget is the one that reacts to frame
    // changes.
    editor_.OnChanged = [this](CameraFramesEditor&) {
        update();
        Describe();
        emit FramesChanged();
    };
}

void CameraFramesWidget::Refresh() {
    // Fixes the widget to the picture's size, so layouts never stretch or squeeze the image the
    // editor's coordinates refer to.
    setFixedSize(editor_.Picture().size());
    Describe();
    update();
}

void CameraFramesWidget::Describe() {
    // For example, Size 0.5, X 0.1 and Y 0.2 read "50% of the photo, left 10%, top 20%".
    const auto place = [](const CameraFrame& frame) {
        return tr("%1% of the photo, left %2%, top %3%")
            .arg(Percent(frame.Size), Percent(frame.X), Percent(frame.Y));
    };
    const QString selected =
        editor_.Selected() == CameraFramesEditor::Which::Start ? tr("start selected") : tr("end selected");
    setAccessibleDescription(tr("Start: %1. End: %2. %3. Space switches, arrows move, plus and minus resize.")
                                 .arg(place(editor_.Start()), place(editor_.End()), selected));
}

void CameraFramesWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, editor_.Picture());
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), 2));
        // The 2-pixel focus frame is inset by one pixel, so the whole pen width stays inside the
        // widget.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void CameraFramesWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    editor_.MouseDown(event->position());
    update();
    Describe();
}

void CameraFramesWidget::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking is on, so moves arrive without a button held. The held-left flag lets the
    // editor tell dragging from hovering, and the cursor shape follows on every move.
    editor_.MouseMove(event->position(), event->buttons() & Qt::LeftButton);
    setCursor(ShapeOf(editor_.CursorAt(event->position())));
}

void CameraFramesWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) editor_.MouseUp();
}

void CameraFramesWidget::keyPressEvent(QKeyEvent* event) {
    const double step = event->modifiers() & Qt::ShiftModifier ? kLargeStep : kStep;
    switch (event->key()) {
    case Qt::Key_Space:
        editor_.Select(editor_.Selected() == CameraFramesEditor::Which::Start
                           ? CameraFramesEditor::Which::End
                           : CameraFramesEditor::Which::Start);
        update();
        Describe();
        return;
    case Qt::Key_Left:
        editor_.Nudge(-step, 0);
        return;
    case Qt::Key_Right:
        editor_.Nudge(step, 0);
        return;
    case Qt::Key_Up:
        editor_.Nudge(0, -step);
        return;
    case Qt::Key_Down:
        editor_.Nudge(0, step);
        return;
    // Equal is taken as well, so the plus key works without Shift on layouts where it shares a key
    // with '='.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        editor_.Grow(kGrowStep);
        return;
    case Qt::Key_Minus:
        editor_.Grow(1 / kGrowStep);
        return;
    default:
        // Any other key, Tab included, goes to QWidget's default handling.
        QWidget::keyPressEvent(event);
    }
}
