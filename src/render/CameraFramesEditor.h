#pragma once
#include "core/CameraFrame.h"
#include <QCoreApplication>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <functional>

// The start and end frames of a custom camera move over a slide, without
// their widget: it keeps the two frames, hit tests the pointer, moves a
// frame dragged by its inside and resizes one dragged by a corner (the
// opposite corner stays, the proportions stay those of the output frame),
// and draws the slide with both frames over it. Positions are pixels of the
// shown picture. The widget in ui/ forwards the mouse and keys here and shows
// Picture(). User-interface thread only.
class CameraFramesEditor {
    Q_DECLARE_TR_FUNCTIONS(CameraFramesEditor)

public:
    enum class Which { Start, End };
    enum class Cursor { Arrow, Move, ResizeDiagonal, ResizeAntiDiagonal };

    // Raised whenever a frame changes (each step of a drag).
    std::function<void(CameraFramesEditor& sender)> OnChanged;

    // The slide as shown: the whole slide, at the size the frames are drawn on.
    void SetPicture(const QImage& picture);
    void SetFrames(const CameraFrame& start, const CameraFrame& end);
    const CameraFrame& Start() const { return start_; }
    const CameraFrame& End() const { return end_; }

    // The frame the keys act on; the one last pressed on.
    Which Selected() const { return selected_; }
    void Select(Which which);

    void MouseDown(QPointF at);
    void MouseMove(QPointF at, bool leftButtonDown);
    void MouseUp();
    Cursor CursorAt(QPointF at) const;

    // Keys: the selected frame moves by shares of the picture, or grows and
    // shrinks about its centre (factor above or below 1); kept on the slide.
    void Nudge(double dx, double dy);
    void Grow(double factor);

    // The slide with both frames: the start in green, the end in orange,
    // each named, the selected one with its corner handles, and an arrow from
    // the start's centre to the end's.
    QImage Picture() const;
    // Where a frame lies on the picture, in its pixels.
    QRectF FrameRect(Which which) const;

private:
    enum class Grip { None, Inside, TopLeft, TopRight, BottomLeft, BottomRight };
    struct Hit {
        Which which = Which::Start;
        Grip grip = Grip::None;
    };
    Hit HitAt(QPointF at) const;
    CameraFrame& FrameOf(Which which) { return which == Which::Start ? start_ : end_; }
    const CameraFrame& FrameOf(Which which) const { return which == Which::Start ? start_ : end_; }
    void Change(Which which, const CameraFrame& frame);
    CameraFrame Resized(const CameraFrame& grabbed, Grip grip, QPointF at) const;

    QImage picture_;
    CameraFrame start_;
    CameraFrame end_{0.15, 0.15, 0.7};
    Which selected_ = Which::Start;
    Hit drag_;
    QPointF grabbedAt_;
    CameraFrame grabbedFrame_;
};
