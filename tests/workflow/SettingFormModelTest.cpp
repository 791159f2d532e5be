// The settings dialog's rules without widgets.
#include "workflow/SettingFormModel.h"
#include "core/AppPaths.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
#include "production/TDVDMenu.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "support/WrittenSetting.h"
#include "workflow/ProjectHistory.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each test starts with a project that has a work folder, photo and transition durations of 4 and
// 2, and a model already shown.
class SettingFormModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(env.File("work"));
        project.SetWorkFolder(env.File("work"));
        project.SetDurations(4, 2);
        model.Show();
    }
    // Every scripted answer must have been used by the end of each test.
    void TearDown() override { EXPECT_TRUE(prompter.AllAnswersUsed()); }

    TempEnvironment env;
    TProject project;
    TDVDMenu menu;
    ScriptedPrompter prompter;
    // Declared after `env`, so it is built after it; it writes to the config file AppPaths gives.
    SettingFormModel model{project, menu, prompter, AppPaths::ConfigFile()};
};

} // namespace

TEST_F(SettingFormModelTest, ResetThenOkGivesAOneSecondTransition) {
    model.Fields.cutting = -40;
    model.Fields.pal = true;
    // Reset fills the fields with defaults but leaves the video format as set.
    model.Reset();
    EXPECT_EQ(model.Fields.photoDuration, "3");
    EXPECT_EQ(model.Fields.transDuration, "1");
    EXPECT_EQ(model.Fields.cutting, 20);
    EXPECT_EQ(model.Fields.amplitude, 50);
    EXPECT_EQ(model.Fields.backColor, 0);
    EXPECT_TRUE(model.Fields.audioLoop);
    EXPECT_TRUE(model.Fields.pal) << "the video format stays";
    EXPECT_EQ(model.Fields.workFolder, AppPaths::SaveFallbackWorkFolder());
    EXPECT_EQ(project.Albums[0].TransDuration, 2) << "nothing applies before OK";

    // Only Accept applies the fields to every album and writes the settings.
    ASSERT_TRUE(model.Accept());
    for (const TSlideLists& album : project.Albums) {
        EXPECT_EQ(album.TransDuration, 1);
        EXPECT_EQ(album.PhotoDuration, 3);
    }
    EXPECT_EQ(WrittenSetting("TransDuration"), "1");
    EXPECT_TRUE(project.Format.IsPal());
    EXPECT_EQ(project.FrameRate, 25);
    EXPECT_EQ(WrittenSetting("VideoFormat"), "1");
    EXPECT_EQ(project.WorkFolder, AppPaths::SaveFallbackWorkFolder());
    // The menu's output file moves with the work folder.
    EXPECT_EQ(project.MenuMpegFile, AppPaths::SaveFallbackWorkFolder() + "/menu.mpg");
}

TEST_F(SettingFormModelTest, OkWritesTheFieldsWithTheDurationsAsTyped) {
    model.Fields.photoDuration = "07";
    model.Fields.transDuration = "3";
    // Written out as the decimal 16711680.
    model.Fields.backColor = 0x00FF0000;
    model.Fields.cutting = -100;
    model.Fields.amplitude = 200;
    model.Fields.audioLoop = false;
    model.Fields.workFolder = env.File("other");
    // Set on the project, but the dialog must not write it.
    project.DVDNumber = 12;
    ASSERT_TRUE(model.Accept());
    EXPECT_EQ(project.Albums[8].PhotoDuration, 7);
    EXPECT_EQ(project.BackColor, 0x00FF0000);
    EXPECT_FALSE(project.AudioLoop);
    const std::pair<const char*, QString> expected[] = {
        {"PhotoDuration", "07"},   {"TransDuration", "3"},
        {"BackColor", "16711680"}, {"Cutting", "-100"},
        {"Amplitude", "200"},      {"AudioLoop", "0"},
        {"VideoFormat", "0"},      {"WorkFolder", env.File("other")},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(WrittenSetting(key), value) << key;
    EXPECT_NE(WrittenSetting("DVDNumber"), "12") << "the dialog does not write the counter";
}

TEST_F(SettingFormModelTest, DurationsThatAreNotWholeSecondsInRangeAreRefused) {
    for (const char* typed : {"abc", "", "0", "-3", "2.5", "3600000", " 4x"}) {
        for (bool photo : {true, false}) {
            // Show again before each value, so each round starts from the shown fields.
            model.Show();
            (photo ? model.Fields.photoDuration : model.Fields.transDuration) = typed;
            // A changed cutting would show that fields were applied before a duration was refused.
            model.Fields.cutting = 77;
            EXPECT_FALSE(model.Accept()) << typed;
            EXPECT_TRUE(prompter.Messages().back().contains(photo ? "Photo Duration" : "Trans Duration"));
            // A refused value applies nothing and writes no config file.
            EXPECT_EQ(project.Cutting, 20) << typed << ": nothing applied";
            EXPECT_FALSE(QFile::exists(AppPaths::ConfigFile())) << typed;
        }
    }
}

TEST_F(SettingFormModelTest, BrowseReplacesTheWorkFolderUnlessCancelled) {
    // The first answer is empty (a cancel) and keeps the folder; the second replaces it.
    prompter.Script({"", env.File("chosen")});
    model.ChooseWorkFolder();
    EXPECT_EQ(model.Fields.workFolder, env.File("work"));
    model.ChooseWorkFolder();
    EXPECT_EQ(model.Fields.workFolder, env.File("chosen"));
    EXPECT_EQ(prompter.ShownPrompts().front().title, "Please choose directory");
}

// The settings are not steps of the project's history, but a new aspect
// moves the menu buttons the project file keeps: a project saved before is
// then no longer the one in the window, whatever is undone. Settings that
// leave the file as it is keep the saved state.
TEST_F(SettingFormModelTest, ANewAspectMakesTheSavedProjectOutOfDate) {
    ASSERT_TRUE(project.Albums[0].AddPhoto(WriteFlatPhoto(env.File("p.png"), {64, 48}, Qt::red), 9));
    // The history is made after the photo is added, so it starts clean.
    ProjectHistory history(project);
    model.History = &history;
    // A cutting change leaves the saved bytes as they were, and the history stays clean.
    model.Fields.cutting = 35;
    ASSERT_TRUE(model.Accept());
    EXPECT_TRUE(history.IsClean()) << "nothing a save writes changed";
    model.Show();
    // Toggling the aspect moves the buttons the project file keeps.
    model.Fields.wide = !model.Fields.wide;
    ASSERT_TRUE(model.Accept());
    EXPECT_FALSE(history.IsClean());
}
