// The settings dialog with real widgets offscreen.
#include "core/AppPaths.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
#include "production/TDVDMenu.h"
#include "support/FindControl.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "support/WrittenSetting.h"
#include "ui/TSettingForm.h"
#include "workflow/SettingFormModel.h"
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so the temporary environment exists before the model
// reads AppPaths::ConfigFile(), and the project, menu and prompter exist before the model and form
// that take them by reference.
class SettingFormTest : public ::testing::Test {
protected:
    // The project is filled in before model.Show() and form.LoadFields(), so every test starts
    // from a form showing 5 and 2 seconds, PAL 4:3 and a cutting of -30.
    void SetUp() override {
        project.Format = VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard);
        project.SetDurations(5, 2);
        project.Cutting = -30;
        model.Show();
        form.LoadFields();
    }
    void Click(const QString& name) { FindControl<QPushButton>(&form, name)->click(); }

    TempEnvironment env;
    TProject project;
    TDVDMenu menu;
    ScriptedPrompter prompter;
    SettingFormModel model{project, menu, prompter, AppPaths::ConfigFile()};
    TSettingForm form{model};
};

} // namespace

TEST_F(SettingFormTest, ShowsTheProjectsSettingsWithTheirRanges) {
    EXPECT_EQ(FindControl<QLineEdit>(&form, "Photo Duration (Sec):")->text(), "5");
    EXPECT_EQ(FindControl<QLineEdit>(&form, "Trans Duration (Sec):")->text(), "2");
    QSlider* cutting = FindControl<QSlider>(&form, "Image Cutting:");
    QSlider* amplitude = FindControl<QSlider>(&form, "Image Amplitude:");
    // Cutting spans -100 to 100 and amplitude 0 to 200, so one slider can go negative and the
    // other cannot.
    EXPECT_EQ(std::pair(cutting->minimum(), cutting->maximum()), std::pair(-100, 100));
    EXPECT_EQ(std::pair(amplitude->minimum(), amplitude->maximum()), std::pair(0, 200));
    EXPECT_EQ(cutting->value(), -30);
    QStringList labels;
    for (QLabel* label : form.findChildren<QLabel*>())
        labels.append(label->text());
    // The value labels carry the unit: "-30 pixels" is the cutting set in SetUp, and "50 pixels"
    // is the amplitude the project starts with.
    EXPECT_TRUE(labels.contains("-30 pixels"));
    EXPECT_TRUE(labels.contains("50 pixels"));
    // Moving the amplitude slider must rewrite its label at once, so the label texts are collected
    // again rather than reused.
    amplitude->setValue(120);
    labels.clear();
    for (QLabel* label : form.findChildren<QLabel*>())
        labels.append(label->text());
    EXPECT_TRUE(labels.contains("120 pixels"));
    EXPECT_TRUE(FindControl<QRadioButton>(&form, "PAL (EURO)")->isChecked());
    EXPECT_TRUE(FindControl<QCheckBox>(&form, "Loop Music")->isChecked());
    EXPECT_TRUE(FindControl<QLineEdit>(&form, "Work Folder:")->isReadOnly());
}

// Reset puts the form back to its defaults, with a 1 second transition and a cutting of 20, and OK
// applies them to every album: album 3 is checked, not just the first.
TEST_F(SettingFormTest, ResetThenOkWritesAOneSecondTransition) {
    Click("Reset");
    EXPECT_EQ(FindControl<QLineEdit>(&form, "Trans Duration (Sec):")->text(), "1");
    EXPECT_EQ(FindControl<QSlider>(&form, "Image Cutting:")->value(), 20);
    Click("OK");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(project.Albums[3].TransDuration, 1);
    EXPECT_EQ(WrittenSetting("TransDuration"), "1");
    EXPECT_EQ(WrittenSetting("VideoFormat"), "1");
}

// Non-numeric text must not close the dialog: one message is shown and the project keeps 5
// seconds; "08" is then accepted as 8 in the project but written to the settings file exactly as
// typed.
TEST_F(SettingFormTest, ATypedDurationIsWrittenAsTypedAndTextIsRefused) {
    QLineEdit* photo = FindControl<QLineEdit>(&form, "Photo Duration (Sec):");
    photo->setText("abc");
    Click("OK");
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.Messages().size(), 1);
    EXPECT_EQ(project.Albums[0].PhotoDuration, 5);

    photo->setText("08");
    Click("OK");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(project.Albums[0].PhotoDuration, 8);
    EXPECT_EQ(WrittenSetting("PhotoDuration"), "08");
}

// The durations have the style's spin arrows (and the Up and Down keys):
// one second a step, never below one second; from text, the minimum.
TEST_F(SettingFormTest, TheDurationArrowsStepBySecondsAndStopAtOneSecond) {
    // The spin box and the line edit are found by the same label, and the line edit must be the
    // spin box's own child, so typing and the arrows act on one value.
    auto* trans = FindControl<QAbstractSpinBox>(&form, "Trans Duration (Sec):");
    QLineEdit* text = FindControl<QLineEdit>(&form, "Trans Duration (Sec):");
    EXPECT_EQ(text->parent(), trans) << "the text is the spin box's own";
    EXPECT_EQ(trans->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    // Three steps down from 2 reach 1 on the first step, and the next two are held at the one
    // second minimum.
    for (int i = 0; i < 3; ++i)
        trans->stepDown();
    EXPECT_EQ(text->text(), "1");
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(trans, &up);
    EXPECT_EQ(text->text(), "2");
    // Text that is not a number counts as the minimum, so stepping up from "abc" gives 1 rather
    // than 2.
    text->setText("abc");
    trans->stepUp();
    EXPECT_EQ(text->text(), "1");
}

TEST_F(SettingFormTest, BackColorTakesTheChosenColour) {
    // Replacing ChooseColor keeps a colour dialog from opening, and the form takes the returned
    // colour as the user's choice.
    form.ChooseColor = [](const QColor&) { return QColor(0x11, 0x22, 0x33); };
    Click("Back Color:");
    Click("OK");
    // The colour is stored with red in the low byte: red 0x11, green 0x22 and blue 0x33 give
    // 0x00332211, written to the settings file in decimal.
    EXPECT_EQ(project.BackColor, 0x00332211);
    EXPECT_EQ(WrittenSetting("BackColor"), QString::number(0x00332211));
}

// Choosing 16:9 in the dialog gives the project the wide frame at once, keeps
// the menu buttons inside it in proportion, and writes "Aspect".
TEST_F(SettingFormTest, SixteenNineIsChosenInItsOwnGroupAndWritten) {
    project.Albums[0].AddPhoto("photo.jpg", 0);
    // ThumbX is set in the 720 pixel wide PAL 4:3 frame; in the 1024 pixel wide 16:9 frame it must
    // scale to 480 * 1024 / 720 = 682 in integer arithmetic.
    project.Albums[0].ThumbX = 480; // the right column of the PAL 4:3 layout
    EXPECT_TRUE(FindControl<QRadioButton>(&form, "4:3")->isChecked());
    FindControl<QRadioButton>(&form, "16:9 (widescreen)")->click();
    EXPECT_TRUE(FindControl<QRadioButton>(&form, "PAL (EURO)")->isChecked()) << "the format stays";
    Click("OK");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(project.Format.IsWide());
    EXPECT_TRUE(project.Format.IsPal());
    EXPECT_EQ(project.Format.FrameSize(), QSize(1024, 576));
    EXPECT_EQ(project.Albums[0].ThumbX, 480 * 1024 / 720);
    EXPECT_EQ(WrittenSetting("Aspect"), "16:9");
    EXPECT_EQ(WrittenSetting("VideoFormat"), "1");
}
