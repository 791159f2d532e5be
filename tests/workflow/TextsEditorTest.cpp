// The "Text" dialog without widgets: the list of texts, Add and Delete, the
// property controls bound to the current text, OK and Cancel.
#include "workflow/TextsEditor.h"
#include "support/ScriptedPrompter.h"
#include <gtest/gtest.h>

namespace {

class TextsEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture = QImage(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
    }
    void Open(const QStringList& captions) {
        for (int i = 0; i < captions.size(); ++i)
            record.Texts[size_t(i)].Caption = captions[i];
        texts.SetUp(picture, record);
    }
    const TText& Text(int index) { return texts.Editor().Texts()->Texts[size_t(index)]; }

    QImage picture;
    TAdjust record;
    ScriptedPrompter prompter;
    TextsEditor texts{prompter};
};

} // namespace

TEST_F(TextsEditorTest, ListEndsAtTheFirstEmptyCaptionAndAddFillsIt) {
    Open({"A", "", "C"});
    EXPECT_EQ(texts.Rows(), QStringList({"A"}));
    EXPECT_EQ(texts.SelectedRow(), 0);
    EXPECT_EQ(texts.Shown().caption, "A");
    texts.Add();
    EXPECT_EQ(texts.Rows(), QStringList({"A", "Enter Your Text"}));
    EXPECT_EQ(Text(1).Caption, "Enter Your Text");
    EXPECT_EQ(Text(1).X, 270);
    EXPECT_EQ(Text(1).Y, 190);
    EXPECT_EQ(texts.Editor().Selected(), 1);
    EXPECT_EQ(Text(2).Caption, "C");
}

TEST_F(TextsEditorTest, TheTenthAddWorksAndTheEleventhIsRefused) {
    Open({});
    EXPECT_FALSE(texts.ControlsEnabled());
    for (int i = 0; i < 10; ++i)
        texts.Add();
    EXPECT_EQ(texts.Rows().size(), 10);
    EXPECT_TRUE(prompter.Messages().isEmpty());
    texts.Add();
    EXPECT_EQ(prompter.Messages(), QStringList({"Max 10 text"}));
    EXPECT_EQ(texts.Rows().size(), 10);
}

TEST_F(TextsEditorTest, DeletingTheMiddleTextMovesTheRestDownAndDeletingTheLastBlanks) {
    Open({"A", "B", "C"});
    texts.SelectRow(1);
    texts.Delete();
    EXPECT_EQ(texts.Rows(), QStringList({"A", "C"}));
    EXPECT_EQ(texts.SelectedRow(), -1);
    EXPECT_EQ(Text(1).Caption, "C");
    EXPECT_TRUE(Text(2).Caption.isEmpty());
    texts.Delete(); // nothing selected: nothing happens
    EXPECT_EQ(texts.Rows().size(), 2);
    texts.SelectRow(0);
    texts.Delete();
    texts.SelectRow(0);
    texts.Delete();
    EXPECT_TRUE(texts.Rows().isEmpty());
    EXPECT_FALSE(texts.ControlsEnabled());
    EXPECT_EQ(texts.Editor().Selected(), -1);
    EXPECT_EQ(texts.Shown(), TextsEditor::Controls());
}

TEST_F(TextsEditorTest, AnEditRebuildsTheTextFromTheControls) {
    record.Texts[0].Rotate = 30;
    record.Texts[0].bX = 5;
    record.Texts[0].FStyle = 8;
    record.Texts[0].X = 77;
    Open({"A"});
    TextsEditor::Controls controls = texts.Shown();
    EXPECT_FALSE(controls.bold || controls.italic || controls.underline);
    controls.caption = "Summer";
    controls.opacity = 128;
    texts.Edit(controls);
    EXPECT_EQ(texts.Rows(), QStringList({"Summer"}));
    EXPECT_EQ(Text(0).Caption, "Summer");
    EXPECT_EQ(Text(0).Rotate, 0);
    EXPECT_EQ(Text(0).bX, 2);
    EXPECT_EQ(Text(0).FStyle, 0);
    EXPECT_EQ(Text(0).Trans, 128);
    EXPECT_EQ(Text(0).X, 77);

    controls.caption = "Winter";
    controls.sizeText = "abc";
    controls.bold = true;
    texts.Edit(controls);
    EXPECT_EQ(prompter.Messages(), QStringList({"'abc' is not a valid integer value"}));
    EXPECT_EQ(texts.Rows(), QStringList({"Winter"}));
    EXPECT_EQ(Text(0).Caption, "Summer");
    EXPECT_EQ(Text(0).FStyle, 0);
}

TEST_F(TextsEditorTest, OkHandsOutTheEditsAndCancelLeavesTheRecord) {
    Open({"A", "B"});
    TextsEditor::Controls controls = texts.Shown();
    controls.caption = "Changed";
    texts.Edit(controls);
    texts.Add();
    texts.Close();
    EXPECT_EQ(texts.Result(), TAdjust());
    EXPECT_EQ(record.Texts[0].Caption, "A");
    Open({"A", "B"});
    texts.Edit(controls);
    texts.Accept();
    EXPECT_EQ(texts.Result().Texts[0].Caption, "Changed");
    EXPECT_EQ(texts.Result().Texts[1].Caption, "B");
    EXPECT_TRUE(texts.Rows().isEmpty());
}
