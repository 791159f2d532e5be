// The caption dialog without widgets: a button's caption and font edited in
// the menu control at once.
#include "workflow/CaptionEditor.h"
#include "production/TDVDMenu.h"
#include "support/ScriptedPrompter.h"
#include <gtest/gtest.h>

namespace {

// Each test starts with a 320×240 menu holding two buttons, "Holiday" and "Home", that share one
// italic font; repaints counts calls to the menu's OnRepaint hook.
class CaptionEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        QImage picture(50, 40, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        TFontDesc font;
        font.Name = "Liberation Sans";
        font.Size = 9;
        font.Color = 0x0000FF;
        font.Italic = true;
        menu.SetBackground(QImage(320, 240, QImage::Format_RGB32));
        menu.SetButton(0, picture, 10, 10, "Holiday", font);
        menu.SetButton(1, picture, 100, 10, "Home", font);
        menu.OnRepaint = [this](TDVDMenu&) { ++repaints; };
    }

    TDVDMenu menu;
    ScriptedPrompter prompter;
    // Declared after menu and prompter, so the editor is built from members that already exist.
    CaptionEditor editor{menu, prompter};
    int repaints = 0;
};

TEST_F(CaptionEditorTest, OpeningShowsTheButtonsCaptionAndFont) {
    editor.Open(1);

    ASSERT_TRUE(editor.Ready());
    const CaptionEditor::Controls& shown = editor.Shown();
    EXPECT_EQ(shown.caption, "Home");
    EXPECT_EQ(shown.fontName, "Liberation Sans");
    // Size 9 is not among SizeItems, so it is shown as typed text rather than as a list entry.
    EXPECT_EQ(shown.sizeText, "9"); // not one of the list's sizes, shown as it is
    EXPECT_EQ(CaptionEditor::CharsetNames().value(shown.charsetRow), "DEFAULT_CHARSET");
    EXPECT_FALSE(shown.bold);
    EXPECT_TRUE(shown.italic);
    EXPECT_EQ(shown.color, 0x0000FF);
    EXPECT_EQ(CaptionEditor::SizeItems().size(), 21);
    EXPECT_EQ(CaptionEditor::SizeItems().last(), "48");
}

TEST_F(CaptionEditorTest, AStyleWithStrikeOutOpensWithTheStyleButtonsUp) {
    TFontDesc font = menu.Font(0);
    font.Bold = true;
    font.StrikeOut = true;
    menu.SetFont(0, font);

    // The font has Bold and StrikeOut set, yet all three style buttons are expected up.
    editor.Open(0);

    EXPECT_FALSE(editor.Shown().bold);
    EXPECT_FALSE(editor.Shown().italic);
    EXPECT_FALSE(editor.Shown().underline);
}

TEST_F(CaptionEditorTest, EveryChangeGoesIntoTheButtonAtOnce) {
    editor.Open(1);
    CaptionEditor::Controls controls = editor.Shown();
    controls.caption = "Garden";
    controls.fontName = "Liberation Serif";
    controls.sizeText = "20";
    controls.charsetRow = CaptionEditor::CharsetNames().indexOf("RUSSIAN_CHARSET");
    controls.bold = true;
    controls.italic = false;
    controls.underline = true;
    controls.color = 0x00FF00;

    // One Edit call applies caption, font name, size, charset, styles and colour to button 1 and
    // repaints once.
    EXPECT_TRUE(editor.Edit(controls));

    const TFontDesc font = menu.Font(1);
    EXPECT_EQ(menu.Caption(1), "Garden");
    EXPECT_EQ(font.Name, "Liberation Serif");
    EXPECT_EQ(font.Size, 20);
    // The RUSSIAN_CHARSET row is stored as charset 204.
    EXPECT_EQ(font.Charset, 204);
    EXPECT_TRUE(font.Bold);
    EXPECT_FALSE(font.Italic);
    EXPECT_TRUE(font.Underline);
    EXPECT_EQ(font.Color, 0x00FF00);
    EXPECT_EQ(menu.Caption(0), "Holiday"); // only the button opened for
    EXPECT_EQ(repaints, 1);

    editor.Close();
    editor.Open(1);
    // Reopening reads the charset back from the button's font.
    EXPECT_EQ(CaptionEditor::CharsetNames().value(editor.Shown().charsetRow), "RUSSIAN_CHARSET");
}

TEST_F(CaptionEditorTest, ASizeThatIsNoNumberIsRefusedAfterTheNameAndCharsetWereTaken) {
    editor.Open(0);
    CaptionEditor::Controls controls = editor.Shown();
    controls.fontName = "Liberation Mono";
    controls.charsetRow = CaptionEditor::CharsetNames().indexOf("GREEK_CHARSET");
    controls.sizeText = "big";
    controls.caption = "Changed";

    // Name and charset are taken before the size fails to parse; size and caption keep their old
    // values, and Edit returns false.
    EXPECT_FALSE(editor.Edit(controls));

    EXPECT_EQ(prompter.Messages(), QStringList{"'big' is not a valid integer value"});
    const TFontDesc font = menu.Font(0);
    EXPECT_EQ(font.Name, "Liberation Mono");
    // The GREEK_CHARSET row is stored as charset 161.
    EXPECT_EQ(font.Charset, 161);
    EXPECT_EQ(font.Size, 9);
    EXPECT_EQ(menu.Caption(0), "Holiday");
}

TEST_F(CaptionEditorTest, NothingIsAppliedOnceTheDialogClosed) {
    editor.Open(0);
    editor.Close();
    CaptionEditor::Controls controls = editor.Shown();
    controls.caption = "Late";

    // After Close the editor no longer writes to the menu: no caption change and no repaint.
    editor.Edit(controls);

    EXPECT_EQ(menu.Caption(0), "Holiday");
    EXPECT_EQ(repaints, 0);
}

} // namespace
