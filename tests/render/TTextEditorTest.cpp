/*
 * Tests a text editor that keeps its own copy of a TAdjust record over a loaded background. It
 * hit-tests mouse presses against each text's measured box and drags the grabbed text so its box
 * stays centred on the pointer. It also raises click and cursor events and paints a dotted,
 * colour-inverting frame around the selected text. The fixture loads a 640x480 background with
 * three texts before every test, so each test starts with nothing selected.
 */
#include "render/TTextEditor.h"
#include "render/TextOverlay.h"
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

const QRgb kBackground = qRgb(10, 20, 30);

// Builds a text with the given caption and position in a family the tests rely on; every other
// field keeps its default, including FSize and the shadow offsets.
TText Text(const QString& caption, int x, int y) {
    TText text;
    text.Caption = caption;
    text.FName = "Liberation Sans";
    text.X = x, text.Y = y;
    return text;
}

// The box the editor measures for a text, truncated as it does.
QRect MeasuredBox(const TText& text) {
    // The text is measured on a small layer from MakeTextLayer so that the font metrics come from
    // the same kind of device the overlay paints on.
    TextStyle style;
    EXPECT_TRUE(MakeTextStyle(text, text.FSize, style));
    const QImage layer = MakeTextLayer({8, 8});
    const QRectF box = QFontMetricsF(style.font, &layer)
                           .boundingRect(QRectF(text.X, text.Y, 0, 0), kTextFlags, text.Caption);
    // int() truncates toward zero, so a left edge of 299.6 becomes 299, matching the editor's own
    // rounding.
    return QRect(int(box.left()), int(box.top()), int(box.width()), int(box.height()));
}

class TextEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        QImage background(640, 480, QImage::Format_RGB32);
        background.fill(kBackground);
        record_.Texts[0] = Text("First", 100, 100);
        record_.Texts[1] = Text("Second", 110, 105); // overlaps the first
        record_.Texts[2] = Text("Third", 300, 300);
        editor_.LoadBitmap(background, record_);
    }
    TAdjust record_;
    TTextEditor editor_;
};

TEST_F(TextEditorTest, KeepsItsOwnCopyOfTheRecord) {
    ASSERT_NE(editor_.Texts(), nullptr);
    EXPECT_EQ(*editor_.Texts(), record_);
    // Writing through Texts() must leave record_ untouched, which shows LoadBitmap stored a copy
    // rather than the caller's record.
    editor_.Texts()->Texts[0].X = 5;
    EXPECT_EQ(record_.Texts[0].X, 100);
    EXPECT_EQ(editor_.Selected(), -1);
    // The panel is the picture plus 2 pixels on each side (640 becomes 644), the dialog is 190
    // taller than the panel, and PanelLeft centres the panel: (700 - 644) / 2 = 28.
    EXPECT_EQ(editor_.PanelSize(), QSize(644, 484));
    EXPECT_EQ(editor_.DialogHeight(), 484 + 190);
    EXPECT_EQ(editor_.PanelLeft(700), 28);
}

TEST_F(TextEditorTest, LeftEdgeDoesNotGrabButTheInsideDoes) {
    const QRect box = MeasuredBox(record_.Texts[2]);
    const int middle = box.top() + box.height() / 2;
    // A press exactly on the box's left column is outside the text, and one pixel further in is
    // inside; together they pin the edge rule of the hit test.
    editor_.MouseDown1(box.left(), middle);
    EXPECT_EQ(editor_.Selected(), -1);
    EXPECT_EQ(editor_.Texts()->Texts[2].X, 300);
    editor_.MouseUp1(box.left(), middle);

    editor_.MouseDown1(box.left() + 1, middle);
    EXPECT_EQ(editor_.Selected(), 2);
    // Grabbing moves the text at once so that its box centres on the pointer. For example, with
    // box.left() 300 and width 40, X becomes 301 - 20 = 281.
    EXPECT_EQ(editor_.Texts()->Texts[2].X, box.left() + 1 - box.width() / 2);
    EXPECT_EQ(editor_.Texts()->Texts[2].Y, middle - box.height() / 2);
}

TEST_F(TextEditorTest, OnlyTheLowerIndexMovesWhenTextsOverlap) {
    const QRect first = MeasuredBox(record_.Texts[0]);
    const QRect second = MeasuredBox(record_.Texts[1]);
    // The centre of the intersection lies in both boxes, so the press must pick the lower index
    // and leave the other text where it was.
    const QPoint both = (first & second).center();
    ASSERT_TRUE(first.contains(both) && second.contains(both));
    editor_.MouseDown1(both.x(), both.y());
    EXPECT_EQ(editor_.Selected(), 0);
    EXPECT_NE(editor_.Texts()->Texts[0].X, 100);
    EXPECT_EQ(editor_.Texts()->Texts[1].X, 110);
}

TEST_F(TextEditorTest, DraggingFollowsThePointerAndReleasingDropsIt) {
    const QRect box = MeasuredBox(record_.Texts[2]);
    QPoint pointer = box.center();
    editor_.MouseDown1(pointer.x(), pointer.y());
    for (int step = 0; step < 5; ++step) {
        pointer += QPoint(7, -3);
        editor_.MouseMove(pointer.x(), pointer.y(), true);
    }
    // After five steps of (7, -3) the pointer is 35 right and 15 up; the text follows the last
    // pointer position rather than adding up the steps.
    EXPECT_EQ(editor_.Texts()->Texts[2].X, pointer.x() - box.width() / 2);
    EXPECT_EQ(editor_.Texts()->Texts[2].Y, pointer.y() - box.height() / 2);
    editor_.MouseUp1(pointer.x(), pointer.y());
    // Once the button is released, a move reported without the button leaves the dropped text in
    // place.
    editor_.MouseMove(pointer.x() + 5, pointer.y(), false);
    EXPECT_EQ(editor_.Texts()->Texts[2].X, pointer.x() - box.width() / 2);
}

TEST_F(TextEditorTest, ClickRaisesOnClickButtonWithTheEditorsOwnText) {
    TText* clicked = nullptr;
    editor_.OnClickButton = [&](TTextEditor& sender, TText& text) {
        EXPECT_EQ(&sender, &editor_);
        clicked = &text;
    };
    // A press outside every box while nothing is selected must not raise OnClickButton.
    editor_.MouseDown1(-50, -50); // nothing selected yet: no event
    EXPECT_EQ(clicked, nullptr);
    const QPoint inside = MeasuredBox(record_.Texts[2]).center();
    editor_.MouseDown1(inside.x(), inside.y());
    // The handler receives the editor's own text, not the one in record_.
    EXPECT_EQ(clicked, &editor_.Texts()->Texts[2]);
}

TEST_F(TextEditorTest, HandCursorOnlyWhileHoveringAndOnlyOnChange) {
    std::vector<bool> changes;
    editor_.OnCursorChange = [&](TTextEditor&, bool hand) { changes.push_back(hand); };
    const QPoint inside = MeasuredBox(record_.Texts[2]).center();
    // Two hover moves inside the box report the hand cursor only once, and leaving the box reports
    // false once; repeated states are not reported again.
    editor_.MouseMove(inside.x(), inside.y(), false);
    editor_.MouseMove(inside.x() + 1, inside.y(), false);
    editor_.MouseMove(5, 5, false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(editor_.Texts()->Texts[2].X, 300); // hovering moves nothing
}

TEST_F(TextEditorTest, SelectedTextGetsAnInvertingDottedFrame) {
    editor_.SetSelected(2);
    editor_.Paint();
    const QImage& picture = editor_.Picture();
    ASSERT_EQ(picture.size(), QSize(640, 480));
    const QRect box = MeasuredBox(record_.Texts[2]);
    int inverted = 0, untouched = 0;
    // The scan runs along the row at the text's Y, skipping two pixels at each end, and counts
    // pixels equal to the background's complement (inverted) or to the background (gaps in the
    // dots).
    for (int x = 300 + 2; x < 300 + box.width() - 2; ++x) {
        const QRgb pixel = picture.pixel(x, 300) & 0xFFFFFF;
        if (pixel == (~kBackground & 0xFFFFFF))
            ++inverted;
        else if (pixel == (kBackground & 0xFFFFFF))
            ++untouched;
    }
    EXPECT_GT(inverted, 3);
    EXPECT_GT(untouched, 3); // dotted
    editor_.SetSelected(-1);
    editor_.Paint();
    // After deselecting and repainting, the former frame pixel is plain background again, so no
    // earlier frame survives a Paint.
    EXPECT_EQ(editor_.Picture().pixel(302, 300), kBackground);
}

TEST(TextEditorStandaloneTest, TextsAtExtremePositionsAreNeitherShownNorGrabbed) {
    QImage background(64, 48, QImage::Format_RGB32);
    background.fill(kBackground);
    TAdjust record;
    // Positions at the int32 limits, paired with shadow offsets pointing further out, check that
    // adding an offset cannot bring a text back into view.
    record.Texts[0] = Text("Far", INT32_MAX, INT32_MAX);
    record.Texts[0].bX = record.Texts[0].bY = 2;
    record.Texts[1] = Text("Far", INT32_MIN, INT32_MIN);
    record.Texts[1].bX = record.Texts[1].bY = -2;
    TTextEditor editor;
    editor.LoadBitmap(background, record);
    // The selected text must not be moved by presses at 10,10 or at either extreme, and the
    // picture must equal the background, so nothing was drawn.
    editor.SetSelected(0);
    for (const QPoint pointer : {QPoint(10, 10), QPoint(INT32_MAX, INT32_MAX), QPoint(INT32_MIN, INT32_MIN)})
        editor.MouseDown1(pointer.x(), pointer.y());
    EXPECT_EQ(editor.Texts()->Texts[0].X, INT32_MAX);
    EXPECT_EQ(editor.Texts()->Texts[1].X, INT32_MIN);
    EXPECT_EQ(editor.Picture(), background);
}

TEST(TextEditorStandaloneTest, NothingHappensBeforeABitmapIsLoaded) {
    // Before LoadBitmap the editor has no record and no picture, and a press must simply be
    // ignored.
    TTextEditor editor;
    editor.MouseDown1(10, 10);
    EXPECT_EQ(editor.Texts(), nullptr);
    EXPECT_TRUE(editor.Picture().isNull());
}

} // namespace
