/*
 * Keeps the start and end camera frames as shares of the picture and turns pointer and key input
 * into changes to them. MouseDown hit tests and records the pressed frame and point, MouseMove
 * rebuilds that frame from them at each step, and MouseUp ends the drag. Every change goes through
 * Change, which clamps the frame and raises OnChanged only when it differs. Picture() draws the
 * current state on a copy of the picture.
 */
#include "render/CameraFramesEditor.h"
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kGripRadius = 7; // pixels around a corner that take it
const QColor kStartColour(64, 220, 96);
const QColor kEndColour(255, 150, 40);

double Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

void CameraFramesEditor::SetPicture(const QImage& picture) {
    // Kept as RGB32 so that Picture() paints straight onto a copy of it.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
}

void CameraFramesEditor::SetFrames(const CameraFrame& start, const CameraFrame& end) {
    // Clamped as Change does, but assigned directly, so OnChanged is not raised.
    start_ = start.Clamped();
    end_ = end.Clamped();
}

void CameraFramesEditor::Select(Which which) {
    selected_ = which;
}

QRectF CameraFramesEditor::FrameRect(Which which) const {
    const CameraFrame& frame = FrameOf(which);
    const double width = picture_.width();
    const double height = picture_.height();
    // Frames are shares of the picture: {0.15, 0.15, 0.7} on a 1000 by 600 picture is the
    // rectangle at 150, 90, 700 by 420 pixels.
    return {frame.X * width, frame.Y * height, frame.Size * width, frame.Size * height};
}

// The selected frame's corners first, then either frame's inside, the end's
// before the start's (it is drawn on top).
CameraFramesEditor::Hit CameraFramesEditor::HitAt(QPointF at) const {
    // The selected frame's corners are tried first, so where both frames have a corner under the
    // pointer, the selected one takes it.
    const Which other = selected_ == Which::Start ? Which::End : Which::Start;
    for (const Which which : {selected_, other}) {
        const QRectF rect = FrameRect(which);
        const std::pair<QPointF, Grip> corners[] = {{rect.topLeft(), Grip::TopLeft},
                                                    {rect.topRight(), Grip::TopRight},
                                                    {rect.bottomLeft(), Grip::BottomLeft},
                                                    {rect.bottomRight(), Grip::BottomRight}};
        for (const auto& [corner, grip] : corners)
            if (Distance(corner, at) <= kGripRadius) return {which, grip};
    }
    for (const Which which : {Which::End, Which::Start})
        if (FrameRect(which).contains(at)) return {which, Grip::Inside};
    // Grip None: a press here starts no drag.
    return {};
}

void CameraFramesEditor::MouseDown(QPointF at) {
    drag_ = HitAt(at);
    if (drag_.grip == Grip::None) return;
    selected_ = drag_.which;
    // Each move is measured from the press, not from the previous move.
    grabbedAt_ = at;
    grabbedFrame_ = FrameOf(drag_.which);
}

void CameraFramesEditor::MouseMove(QPointF at, bool leftButtonDown) {
    // A null picture has zero width and height, which the steps below divide by.
    if (!leftButtonDown || drag_.grip == Grip::None || picture_.isNull()) return;
    if (drag_.grip == Grip::Inside) {
        CameraFrame moved = grabbedFrame_;
        // A 50 pixel drag on a 1000 pixel wide picture adds 0.05 to X.
        moved.X += (at.x() - grabbedAt_.x()) / picture_.width();
        moved.Y += (at.y() - grabbedAt_.y()) / picture_.height();
        Change(drag_.which, moved);
    } else {
        Change(drag_.which, Resized(grabbedFrame_, drag_.grip, at));
    }
}

void CameraFramesEditor::MouseUp() {
    drag_ = {};
}

// The frame with the grabbed corner under the pointer and the opposite one
// where it was: its size follows the pointer's larger share, and stops at
// the slide's edges.
CameraFrame CameraFramesEditor::Resized(const CameraFrame& grabbed, Grip grip, QPointF at) const {
    const bool left = grip == Grip::TopLeft || grip == Grip::BottomLeft;
    const bool top = grip == Grip::TopLeft || grip == Grip::TopRight;
    const double anchorX = left ? grabbed.X + grabbed.Size : grabbed.X;
    const double anchorY = top ? grabbed.Y + grabbed.Size : grabbed.Y;
    const double pointerX = at.x() / picture_.width();
    const double pointerY = at.y() / picture_.height();
    // Worked case on a 1000 by 1000 picture: frame {0.2, 0.2, 0.4} grabbed by its bottom right
    // corner, pointer at 700, 500. The anchor is 0.2, 0.2, room is min(0.8, 0.8) = 0.8, wanted is
    // max(0.5, 0.3) = 0.5, so the result is {0.2, 0.2, 0.5}.
    const double room = std::min(left ? anchorX : 1 - anchorX, top ? anchorY : 1 - anchorY);
    const double wanted = std::max(left ? anchorX - pointerX : pointerX - anchorX,
                                   top ? anchorY - pointerY : pointerY - anchorY);
    const double size =
        std::clamp(wanted, CameraFrame::kSmallestSize, std::max(CameraFrame::kSmallestSize, room));
    return {left ? anchorX - size : anchorX, top ? anchorY - size : anchorY, size};
}

CameraFramesEditor::Cursor CameraFramesEditor::CursorAt(QPointF at) const {
    switch (HitAt(at).grip) {
    case Grip::Inside:
        return Cursor::Move;
    case Grip::TopLeft:
    case Grip::BottomRight:
        return Cursor::ResizeDiagonal;
    case Grip::TopRight:
    case Grip::BottomLeft:
        return Cursor::ResizeAntiDiagonal;
    default:
        return Cursor::Arrow;
    }
}

void CameraFramesEditor::Nudge(double dx, double dy) {
    CameraFrame moved = FrameOf(selected_);
    moved.X += dx;
    moved.Y += dy;
    Change(selected_, moved);
}

void CameraFramesEditor::Grow(double factor) {
    const CameraFrame& frame = FrameOf(selected_);
    // Size 0.5 with factor 1.1 becomes 0.55 about the same centre; Change then moves it back onto
    // the slide if it now reaches past an edge.
    const double size = std::clamp(frame.Size * factor, CameraFrame::kSmallestSize, 1.0);
    const double centreX = frame.X + frame.Size / 2;
    const double centreY = frame.Y + frame.Size / 2;
    Change(selected_, {centreX - size / 2, centreY - size / 2, size});
}

void CameraFramesEditor::Change(Which which, const CameraFrame& frame) {
    const CameraFrame kept = frame.Clamped();
    // A frame held at an edge by clamping stays equal, so dragging further that way raises no
    // event.
    if (kept == FrameOf(which)) return;
    FrameOf(which) = kept;
    if (OnChanged) OnChanged(*this);
}

QImage CameraFramesEditor::Picture() const {
    // With no picture, the frames are drawn over a black 160 by 120 picture.
    QImage picture = picture_.isNull() ? QImage(QSize(160, 120), QImage::Format_RGB32) : picture_.copy();
    if (picture_.isNull()) picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The part outside both frames is dimmed, so that what the camera sees stands out.
    QPainterPath outside;
    outside.addRect(QRectF(picture.rect()));
    QPainterPath seen;
    seen.addRect(FrameRect(Which::Start));
    seen.addRect(FrameRect(Which::End));
    // simplified() merges the two rectangles, so where they overlap the area stays undimmed rather
    // than being cancelled out by the path's odd-even fill.
    painter.fillPath(outside.subtracted(seen.simplified()), QColor(0, 0, 0, 110));
    const QPointF from = FrameRect(Which::Start).center();
    const QPointF to = FrameRect(Which::End).center();
    // The arrow is drawn only when the centres are more than 8 pixels apart, so its direction is
    // defined.
    if (Distance(from, to) > 8) {
        painter.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
        painter.drawLine(from, to);
        const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
        // A point 9 pixels back from the tip along the line, turned by `turn` radians; 0.45 and
        // -0.45 give the two sides of the head.
        const auto wing = [&](double turn) {
            return to - QPointF(std::cos(angle + turn), std::sin(angle + turn)) * 9;
        };
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawLine(to, wing(0.45));
        painter.drawLine(to, wing(-0.45));
    }
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    for (const Which which : {Which::Start, Which::End}) {
        const QRectF rect = FrameRect(which);
        const QColor colour = which == Which::Start ? kStartColour : kEndColour;
        painter.setPen(QPen(colour, which == selected_ ? 2.5 : 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by a pixel so the outline of a frame at the picture's edge stays visible.
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
        //: The custom camera move's first and last frames, drawn over the photo.
        const QString name = which == Which::Start ? tr("Start") : tr("End");
        const QPointF label =
            which == Which::Start ? rect.topLeft() + QPointF(5, 15) : rect.bottomRight() - QPointF(28, 6);
        painter.setPen(Qt::black);
        painter.drawText(label + QPointF(1, 1), name);
        painter.setPen(colour);
        painter.drawText(label, name);
        // Only the selected frame gets corner handles.
        if (which != selected_) continue;
        painter.setBrush(colour);
        painter.setPen(QPen(Qt::black, 1));
        for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
            painter.drawRect(QRectF(corner - QPointF(4, 4), QSizeF(8, 8)));
    }
    return picture;
}
