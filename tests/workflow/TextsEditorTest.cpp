// The "Text" dialog without widgets: the list of texts, Add and Delete, the
// property controls bound to the current text, OK and Cancel.
#include "workflow/TextsEditor.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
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

// A gap in the record (a hand-edited file) would hide the texts after it and
// put the list out of step with them: the texts move up to close it.
TEST_F(TextsEditorTest, AGapInTheRecordIsClosedAndAddAppendsAfterTheLastText) {
    Open({"A", "", "C"});
    EXPECT_EQ(texts.Rows(), QStringList({"A", "C"}));
    EXPECT_EQ(Text(1).Caption, "C");
    EXPECT_EQ(texts.SelectedRow(), 0);
    EXPECT_EQ(texts.Shown().caption, "A");
    texts.Add();
    EXPECT_EQ(texts.Rows(), QStringList({"A", "C", "Enter Your Text"}));
    EXPECT_EQ(Text(2).Caption, "Enter Your Text");
    EXPECT_EQ(Text(2).X, 270);
    EXPECT_EQ(Text(2).Y, 190);
    EXPECT_EQ(texts.Editor().Selected(), 2);
    EXPECT_EQ(texts.SelectedRow(), 2);
    texts.Add(); // a later Add selects its own placeholder too
    EXPECT_EQ(texts.Editor().Selected(), 3);
    EXPECT_EQ(texts.SelectedRow(), 3);
    texts.Accept();
    EXPECT_EQ(texts.Result().TextCount(), 4);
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
    EXPECT_EQ(Text(1).Caption, "C");
    EXPECT_TRUE(Text(2).Caption.isEmpty());
    // The text that took the deleted one's place is current: the controls
    // never show the deleted caption, so typing edits the text they show.
    EXPECT_EQ(texts.SelectedRow(), 1);
    EXPECT_EQ(texts.Editor().Selected(), 1);
    EXPECT_EQ(texts.Shown().caption, "C");
    TextsEditor::Controls controls = texts.Shown();
    controls.caption = "C2";
    texts.Edit(controls);
    EXPECT_EQ(texts.Rows(), QStringList({"A", "C2"}));
    EXPECT_EQ(Text(0).Caption, "A");
    texts.Delete(); // the last row: the one before it becomes current
    EXPECT_EQ(texts.Rows(), QStringList({"A"}));
    EXPECT_EQ(texts.SelectedRow(), 0);
    EXPECT_EQ(texts.Shown().caption, "A");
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

// Emptying a caption (to type a new one, or to drop the text) keeps every
// later text; OK drops the emptied one and moves the later ones up.
TEST_F(TextsEditorTest, AnEmptiedCaptionKeepsTheLaterTextsAndOkDropsIt) {
    Open({"A", "B", "C"});
    texts.SelectRow(1);
    TextsEditor::Controls controls = texts.Shown();
    controls.caption = "";
    texts.Edit(controls);
    EXPECT_EQ(texts.Rows(), QStringList({"A", "", "C"}));
    EXPECT_EQ(texts.Editor().Texts()->TextCount(), 3) << "C is still in the record";
    texts.SelectRow(2);
    EXPECT_EQ(texts.Shown().caption, "C");
    texts.SelectRow(1);
    EXPECT_EQ(texts.Shown().caption, "") << "the emptied text shows as empty";
    texts.Accept();
    EXPECT_EQ(texts.Result().Texts[0].Caption, "A");
    EXPECT_EQ(texts.Result().Texts[1].Caption, "C");
    EXPECT_EQ(texts.Result().TextCount(), 2);

    // Emptied and typed again: the text and its place are kept.
    Open({"A", "B", "C"});
    texts.SelectRow(1);
    controls = texts.Shown();
    controls.caption = "";
    texts.Edit(controls);
    controls.caption = "Bee";
    texts.Edit(controls);
    texts.Accept();
    EXPECT_EQ(texts.Result().Texts[1].Caption, "Bee");
    EXPECT_EQ(texts.Result().Texts[2].Caption, "C");
}

// The texts are placed on the working frame of the project's format: a 16:9
// project's dialog shows the slide 854 x 480 (or 1024 x 576), its shape.
TEST_F(TextsEditorTest, TheSlideIsShownOnTheProjectsFrame) {
    struct Case {
        VideoFormat format;
        QSize frame;
    };
    const Case cases[] = {
        {VideoFormat(), {640, 480}},
        {VideoFormat(VideoFormat::System::Ntsc, VideoFormat::Aspect::Wide), {854, 480}},
        {VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Wide), {1024, 576}},
    };
    for (const Case& c : cases) {
        TProject project;
        project.Format = c.format;
        project.Albums[0].AddPhoto("0", 0); // a blank slide
        const QImage slide = TextsEditor::SlidePicture(project, 0, 0);
        EXPECT_EQ(slide.size(), c.frame);
        texts.SetUp(slide, record);
        EXPECT_EQ(texts.Editor().ControlSize(), c.frame);
    }
}
