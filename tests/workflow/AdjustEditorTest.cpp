// The "Adjust" dialog without widgets: value texts, the fitted preview, OK on
// a selection and "Reset All Photos", over a real project.
#include "workflow/AdjustEditor.h"
#include "core/TProject.h"
#include "render/Adjustments.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "support/SlideEdits.h"
#include "support/TempEnvironment.h"
#include "workflow/ProjectHistory.h"
#include <QProcess>
#include <QTransform>
#include <gtest/gtest.h>

namespace {

using Control = AdjustEditor::Control;

// Each of the four slides shows the same 400x200 picture with its own caption "text i", so tests
// can check that adjustments leave texts alone; the callbacks record the order of redrawn photos
// and albums.
class AdjustEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        wide = WriteFlatPhoto(env.File("wide.png"), {400, 200}, QColor(100, 150, 200));
        for (int i = 0; i < 4; ++i) {
            project.Albums[0].AddPhoto(wide, 9);
            EditSlide(project.Albums[0], i,
                      [&](TSlide& slide) { slide.Adjust.Texts[0].Caption = QString("text %1").arg(i); });
        }
        editor.OnPhotoChanged = [this](int photo) { photosRedrawn.push_back(photo); };
        editor.OnAlbumEntryChanged = [this](int album) { albumsRedrawn.push_back(album); };
    }
    const TAdjust& Record(int photo) const { return project.Albums[0].Slide(photo).Adjust; }

    TempEnvironment env;
    QString wide;
    TProject project;
    ScriptedPrompter prompter;
    ProjectHistory history{project};
    AdjustEditor editor{history, prompter};
    std::vector<int> photosRedrawn;
    std::vector<int> albumsRedrawn;
};

// One row of the value text table: a control, its raw slider value and the text its box must show.
struct TextCase {
    Control control;
    int value;
    const char* shown;
};
// Gamma is kept in tenths and shown with two decimals (15 shows "1.50", 1 shows "0.10"); the other
// controls show their integer as is.
const TextCase kTextCases[] = {
    {Control::Gamma, 1, "0.10"},  {Control::Gamma, 100, "10.00"},      {Control::Gamma, 10, "1.00"},
    {Control::Gamma, 15, "1.50"}, {Control::Brightness, -100, "-100"}, {Control::Blue, 42, "42"},
};

} // namespace

// Gamma's range of 1 to 100 is 0.1 to 10.0 in shown values; the colour controls reach down to
// -100.
TEST(AdjustEditorValues, BoxesShowIntegersAndGammaInTenths) {
    for (const TextCase& c : kTextCases)
        EXPECT_EQ(AdjustEditor::ValueText(c.control, c.value), c.shown) << c.value;
    EXPECT_EQ(AdjustEditor::RangeOf(Control::Gamma).minimum, 1);
    EXPECT_EQ(AdjustEditor::RangeOf(Control::Gamma).maximum, 100);
    EXPECT_EQ(AdjustEditor::RangeOf(Control::Red).minimum, -100);
    EXPECT_EQ(AdjustEditor::RotateItems().size(), 4);
    EXPECT_EQ(AdjustEditor::FlipItems().size(), 3);
}

TEST_F(AdjustEditorTest, PreviewIsTheFittedPictureThroughTheFrameAdjustments) {
    const QString tall = WriteFlatPhoto(env.File("tall.png"), {200, 400}, QColor(100, 150, 200));
    project.Albums[0].AddPhoto(tall, 9);
    // The preview is fitted into kPreviewSize, 273x217: the 200x400 picture is bound by the
    // height, 217 high and 108 wide, and the 400x200 picture by the width, 273 wide and 136 high.
    editor.Open(0, 4);
    EXPECT_EQ(editor.Preview().size(), QSize(108, 217));
    editor.Open(0, 0);
    const QImage neutral = editor.Preview();
    EXPECT_EQ(neutral.size(), QSize(273, 136));
    editor.SetValue(Control::Brightness, 30);
    editor.SetValue(Control::Gamma, 5);
    editor.SetValue(Control::Rotate, 1);
    // The expected preview is built the same way: the adjustments are applied to the neutral
    // preview, and the result is fitted into the preview size again.
    QImage expected = neutral;
    ApplyAdjustments(expected, editor.Values());
    // Turned by 90 degrees the landscape picture stands 273 high: it is
    // shown whole, fitted into the 273x217 preview.
    expected = expected.scaled(AdjustEditor::kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(editor.Preview(), expected);
    EXPECT_EQ(editor.Preview().size(), QSize(108, 217));
    editor.SetValue(Control::Rotate, 3);
    EXPECT_EQ(editor.Preview().size(), QSize(108, 217)) << "and by 270 degrees";
    // A gamma of 0 is below the range and is held at the minimum of 1.
    editor.SetValue(Control::Gamma, 0);
    EXPECT_EQ(editor.Value(Control::Gamma), 1);
}

// A portrait phone photo stored sideways with its EXIF orientation: the
// preview is the upright picture, and "Rotate" turns it from there.
TEST_F(AdjustEditorTest, PreviewShowsAPhoneTaggedPortraitUprightBeforeTheRotation) {
    QImage upright(200, 400, QImage::Format_RGB32);
    upright.fill(QColor(30, 60, 200));
    for (int y = 0; y < 100; ++y) // a red band along the top
        for (int x = 0; x < 200; ++x)
            upright.setPixel(x, y, qRgb(220, 20, 20));
    const QString sideways = env.File("sideways.jpg");
    // The upright picture is saved turned by 270 degrees and tagged with EXIF orientation 6, so
    // only a reader that honours the tag sees it upright; this test needs the exiftool program and
    // waits up to a minute for it.
    ASSERT_TRUE(upright.transformed(QTransform().rotate(270)).save(sideways, "JPEG", 95));
    QProcess exiftool;
    exiftool.start("exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=6", sideways});
    ASSERT_TRUE(exiftool.waitForFinished(60000) && exiftool.exitCode() == 0);
    project.Albums[0].AddPhoto(sideways, 9);
    editor.Open(0, 4);
    const QImage preview = editor.Preview();
    ASSERT_EQ(preview.size(), QSize(108, 217));
    // The red band must be at the top and the blue body below it, which holds only if the EXIF
    // turn is applied before the preview is fitted.
    EXPECT_GT(qRed(preview.pixel(54, 10)), 180) << "the top band is red";
    EXPECT_GT(qBlue(preview.pixel(54, 200)), 150);
    editor.SetValue(Control::Rotate, 1);
    // Rotate then turns from the upright picture, so one step gives the 217x108 landscape fit.
    EXPECT_EQ(editor.Preview().size(), QSize(217, 108));
}

TEST_F(AdjustEditorTest, OkCopiesTheEightValuesToTheSelectionAndLeavesTextsAlone) {
    project.Albums[0].ThumbIndex = 3;
    editor.Open(0, 1);
    editor.SetValue(Control::Flip, 2);
    editor.SetValue(Control::Contrast, -40);
    editor.SetValue(Control::Green, 25);
    // The selection is given out of order as {1, 3, 2}, and the test expects the redraws in the
    // order {2, 3, 1}; photo 0 is left out and must stay neutral.
    editor.Accept({1, 3, 2});
    for (int photo : {1, 2, 3}) {
        EXPECT_EQ(Record(photo).Flip, 2);
        EXPECT_EQ(Record(photo).Contrast, -40);
        EXPECT_EQ(Record(photo).Green, 25);
        EXPECT_EQ(Record(photo).Texts[0].Caption, QString("text %1").arg(photo));
    }
    EXPECT_TRUE(Record(0).IsNeutral());
    EXPECT_EQ(photosRedrawn, std::vector<int>({2, 3, 1}));
    EXPECT_EQ(albumsRedrawn, std::vector<int>({0}));
    // Accept also closes the editor.
    EXPECT_FALSE(editor.IsOpen());
}

TEST_F(AdjustEditorTest, ResetAllPhotosActsAtOnceAndSurvivesCancel) {
    project.Albums[0].ThumbIndex = 2;
    for (int photo = 0; photo < 4; ++photo)
        EditSlide(project.Albums[0], photo, [&](TSlide& slide) { slide.Adjust.Rotate = 1; });
    editor.Open(0, 0);
    editor.SetValue(Control::Red, 50);
    // The first reset is answered No and must change nothing; the second is answered Yes.
    prompter.Script({"No", "Yes"});
    editor.ResetAllPhotos();
    EXPECT_EQ(Record(2).Rotate, 1);
    EXPECT_EQ(editor.Value(Control::Red), 50);
    editor.ResetAllPhotos();
    EXPECT_EQ(prompter.ShownPrompts().back().text,
              "All photos adjust will be using reset\nDo you want to continue?");
    EXPECT_EQ(prompter.ShownPrompts().back().title, "Note");
    // A confirmed reset neutralises the open editor's values as well as the stored records.
    EXPECT_TRUE(editor.Values().IsNeutral());
    // Closing without OK must not undo the reset: it has already been applied to every photo, with
    // each caption kept.
    editor.Close(); // Cancel
    for (int photo = 0; photo < 4; ++photo) {
        EXPECT_TRUE(Record(photo).IsNeutral());
        EXPECT_EQ(Record(photo).Texts[0].Caption, QString("text %1").arg(photo));
    }
    EXPECT_EQ(photosRedrawn, std::vector<int>({0, 1, 2, 3}));
    EXPECT_EQ(albumsRedrawn, std::vector<int>({0}));
}

TEST_F(AdjustEditorTest, APictureThatDoesNotLoadStillHasEditableValues) {
    // A photo whose file is missing still opens, with a null preview, and its values can still be
    // edited, reset and accepted.
    SetPhotoPath(project.Albums[0], 0, env.File("missing.jpg"));
    editor.Open(0, 0);
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_TRUE(editor.Preview().isNull());
    editor.SetValue(Control::Blue, -20);
    editor.Reset();
    EXPECT_EQ(editor.Value(Control::Blue), 0);
    editor.SetValue(Control::Blue, -20);
    // An empty selection still writes the values to the photo that was opened.
    editor.Accept({});
    EXPECT_EQ(Record(0).Blue, -20);
}
