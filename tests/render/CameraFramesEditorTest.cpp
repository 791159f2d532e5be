/*
 * Exercises CameraFramesEditor, which shows a picture with a start frame and an end frame given as
 * shares of its width and height. The editor changes those frames by mouse drags and key actions.
 * Editor builds one over a plain 400 x 300 picture, and Drag sends a press, two held moves and a
 * release. Each test reads the result back through Start and End, the drawn Picture, and CursorAt.
 */
#include "render/CameraFramesEditor.h"
#include <gtest/gtest.h>

namespace {

// A 400x300 picture: shares of it are easy to read back in pixels.
CameraFramesEditor Editor(CameraFrame start, CameraFrame end) {
    CameraFramesEditor editor;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(qRgb(90, 90, 90));
    editor.SetPicture(picture);
    editor.SetFrames(start, end);
    return editor;
}

void Drag(CameraFramesEditor& editor, QPointF from, QPointF to) {
    editor.MouseDown(from);
    editor.MouseMove((from + to) / 2, true);
    editor.MouseMove(to, true);
    editor.MouseUp();
}

} // namespace

TEST(CameraFramesEditor, DragsMoveAndResizeTheFrameUnderThePointer) {
    struct Case {
        const char* what;
        QPointF from, to;
        CameraFrame start, end; // after the drag
    };
    const CameraFrame start{0.1, 0.1, 0.5};
    const CameraFrame end{0.4, 0.4, 0.5};
    const Case cases[] = {
        // The end frame is on top where the two overlap.
        {"move the end", {300, 250}, {260, 220}, start, {0.3, 0.3, 0.5}},
        {"move the start", {60, 50}, {100, 50}, {0.2, 0.1, 0.5}, end},
        {"a move stops at the edge", {300, 250}, {500, 400}, start, {0.5, 0.5, 0.5}},
        // The start frame is selected first: its corners are taken before
        // anything else. Its top left corner is at (40, 30).
        {"shrink by the top left corner, to the larger share", {40, 30}, {120, 60}, {0.2, 0.2, 0.4}, end},
        {"grow by the bottom right corner, up to the edge", {240, 180}, {480, 200}, {0.1, 0.1, 0.9}, end},
        {"never smaller than a tenth", {40, 30}, {239, 179}, {0.5, 0.5, 0.1}, end},
        {"a press on nothing does nothing", {395, 5}, {200, 150}, start, end},
    };
    for (const Case& c : cases) {
        CameraFramesEditor editor = Editor(start, end);
        Drag(editor, c.from, c.to);
        EXPECT_NEAR(editor.Start().X, c.start.X, 1e-9) << c.what;
        EXPECT_NEAR(editor.Start().Y, c.start.Y, 1e-9) << c.what;
        EXPECT_NEAR(editor.Start().Size, c.start.Size, 1e-9) << c.what;
        EXPECT_NEAR(editor.End().X, c.end.X, 1e-9) << c.what;
        EXPECT_NEAR(editor.End().Y, c.end.Y, 1e-9) << c.what;
        EXPECT_NEAR(editor.End().Size, c.end.Size, 1e-9) << c.what;
    }
}

// Each key action fires OnChanged once and changes only the selected frame. Grow(0.5) halves Size
// about the centre 0.45 + 0.25 = 0.7, giving X 0.7 - 0.125 = 0.575. Nudge(1, 1) is then cut to 1 -
// 0.25 = 0.75.
TEST(CameraFramesEditor, KeysActOnTheSelectedFrame) {
    CameraFramesEditor editor = Editor({0.1, 0.1, 0.5}, {0.4, 0.4, 0.5});
    int changes = 0;
    editor.OnChanged = [&](CameraFramesEditor&) { ++changes; };
    editor.Select(CameraFramesEditor::Which::End);
    editor.Nudge(0.05, -0.1);
    EXPECT_NEAR(editor.End().X, 0.45, 1e-9);
    EXPECT_NEAR(editor.End().Y, 0.3, 1e-9);
    editor.Grow(0.5); // about its centre
    EXPECT_NEAR(editor.End().X, 0.575, 1e-9);
    EXPECT_NEAR(editor.End().Size, 0.25, 1e-9);
    editor.Nudge(1, 1); // kept on the slide
    EXPECT_NEAR(editor.End().X, 0.75, 1e-9);
    EXPECT_NEAR(editor.End().Y, 0.75, 1e-9);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(editor.Start(), (CameraFrame{0.1, 0.1, 0.5}));
}

// Pixel (120, 31) lies on the start frame's top edge at y 30, and (250, 268) on the end frame's
// bottom edge at y 270. (395, 5) is outside both frames, and (200, 150) is inside both. Corners
// give the two diagonal resize cursors, insides give Move, and everywhere else gives Arrow.
TEST(CameraFramesEditor, PictureShowsBothFramesAndTheCursorFollowsWhatIsUnder) {
    CameraFramesEditor editor = Editor({0.1, 0.1, 0.5}, {0.4, 0.4, 0.5});
    const QImage picture = editor.Picture();
    ASSERT_EQ(picture.size(), QSize(400, 300));
    const QRgb startEdge = picture.pixel(120, 31); // the start frame's top edge
    EXPECT_GT(qGreen(startEdge), 150);
    EXPECT_LT(qRed(startEdge), 130);
    const QRgb endEdge = picture.pixel(250, 120 + 150 - 2); // the end frame's bottom edge
    EXPECT_GT(qRed(endEdge), 180);
    EXPECT_LT(qBlue(endEdge), 120);
    EXPECT_LT(qGray(picture.pixel(395, 5)), qGray(picture.pixel(200, 150))); // outside is dimmed
    EXPECT_EQ(editor.CursorAt({40, 30}), CameraFramesEditor::Cursor::ResizeDiagonal);
    EXPECT_EQ(editor.CursorAt({240, 30}), CameraFramesEditor::Cursor::ResizeAntiDiagonal);
    EXPECT_EQ(editor.CursorAt({200, 150}), CameraFramesEditor::Cursor::Move);
    EXPECT_EQ(editor.CursorAt({395, 5}), CameraFramesEditor::Cursor::Arrow);
}
