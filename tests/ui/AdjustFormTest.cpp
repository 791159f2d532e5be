// The "Adjust" dialog as real widgets offscreen: the value boxes, the preview
// following the sliders, OK on a selection and "Reset All Photos" with Cancel.
#include "DialogTestSupport.h"
#include "core/TProject.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "support/SlideEdits.h"
#include "support/TempEnvironment.h"
#include "ui/TAdjustForm.h"
#include "workflow/ProjectHistory.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Each test starts with album 0 holding three slides of one 800×600 grey photo, each captioned
// "kept", so a test can see the dialog leave texts alone; the editor's album-changed calls are
// recorded in albumsRedrawn.
class AdjustFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString photo = WriteFlatPhoto(env.File("photo.jpg"), {800, 600}, QColor(90, 90, 90));
        for (int i = 0; i < 3; ++i) {
            project.Albums[0].AddPhoto(photo, 9);
            EditSlide(project.Albums[0], i, [&](TSlide& slide) { slide.Adjust.Texts[0].Caption = "kept"; });
        }
        form.Editor().OnAlbumEntryChanged = [this](int album) { albumsRedrawn.push_back(album); };
    }
    QSlider* Slider(const QString& name) { return FindControl<QSlider>(&form, name); }
    QString Box(const QString& name) { return FindControl<QLineEdit>(&form, name)->text(); }
    void Press(const QString& caption) { FindControl<QPushButton>(&form, caption)->click(); }
    QImage Shown() { return FindControl<QLabel>(&form, "Preview")->pixmap().toImage(); }
    const TAdjust& Record(int photo) const { return project.Albums[0].Slide(photo).Adjust; }

    TempEnvironment env;
    TProject project;
    ScriptedPrompter prompter;
    // Members are built in declaration order: history wraps project and the form wraps history, so
    // these lines must stay below project.
    ProjectHistory history{project};
    TAdjustForm form{history, prompter, nullptr};
    std::vector<int> albumsRedrawn;
};

} // namespace

TEST_F(AdjustFormTest, GammaBoxShowsTenthsAndOkCopiesTheValuesToTheSelection) {
    EditSlide(project.Albums[0], 1, [&](TSlide& slide) { slide.Adjust.Gamma = 25; });
    WhenShown(&form, [&] {
        // Gamma is stored in tenths and shown with two decimals: 25 shows as 2.50, slider value 1
        // as 0.10 and 100 as 10.00.
        EXPECT_EQ(Box("Gamma value"), "2.50");
        Slider("Gamma:")->setValue(1);
        EXPECT_EQ(Box("Gamma value"), "0.10");
        Slider("Gamma:")->setValue(100);
        EXPECT_EQ(Box("Gamma value"), "10.00");
        // Raising brightness from here must lighten the preview's grey pixel.
        const int before = Shown().pixelColor(10, 10).red();
        Slider("Brightness:")->setValue(60);
        EXPECT_EQ(Box("Brightness value"), "60");
        EXPECT_GT(Shown().pixelColor(10, 10).red(), before);
        FindControl<QComboBox>(&form, "Flip:")->setCurrentIndex(1);
        Press("OK");
    });
    // The checks above run inside Execute once the dialog shows; after OK, each photo of the list
    // 0, 1, 2 holds the new values and keeps its caption.
    EXPECT_TRUE(form.Execute(0, 1, {0, 1, 2}));
    for (int photo = 0; photo < 3; ++photo) {
        EXPECT_EQ(Record(photo).Gamma, 100);
        EXPECT_EQ(Record(photo).Brightness, 60);
        EXPECT_EQ(Record(photo).Flip, 1);
        EXPECT_EQ(Record(photo).Texts[0].Caption, "kept");
    }
}

TEST_F(AdjustFormTest, ResetAllPhotosStaysWhenTheDialogIsCancelled) {
    project.Albums[0].ThumbIndex = 2;
    EditSlide(project.Albums[0], 2, [&](TSlide& slide) { slide.Adjust.Rotate = 1; });
    EditSlide(project.Albums[0], 0, [&](TSlide& slide) { slide.Adjust.Red = 40; });
    // The scripted Yes answers the question Reset All Photos asks.
    prompter.Script({"Yes"});
    WhenShown(&form, [&] {
        Slider("Blue:")->setValue(-30);
        Press("Reset All Photos");
        EXPECT_EQ(Slider("Blue:")->value(), 0);
        EXPECT_EQ(Box("Gamma value"), "1.00");
        Press("Cancel");
    });
    // Cancel makes Execute false, yet the reset already cleared all three photos, photo 2's
    // rotation and photo 0's red included, and the album entry was redrawn once.
    EXPECT_FALSE(form.Execute(0, 0, {0}));
    for (int photo = 0; photo < 3; ++photo)
        EXPECT_TRUE(Record(photo).IsNeutral());
    EXPECT_EQ(albumsRedrawn, std::vector<int>({0}));
}

TEST_F(AdjustFormTest, AnUnreadablePictureLeavesThePreviewEmpty) {
    SetPhotoPath(project.Albums[0], 0, env.File("missing.jpg"));
    WhenShown(&form, [&] {
        // A missing file gives no preview image; moving a slider and then closing the dialog must
        // leave the stored contrast at 0.
        EXPECT_TRUE(Shown().isNull());
        Slider("Contrast:")->setValue(-20);
        form.close();
    });
    EXPECT_FALSE(form.Execute(0, 0, {0}));
    EXPECT_EQ(Record(0).Contrast, 0);
}
