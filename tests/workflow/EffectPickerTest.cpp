// The "Photo Effect" dialog without widgets: the chosen code, the commands on
// every photo and the looping preview, over a real project and renderer.
#include "workflow/EffectPicker.h"
#include "core/TProject.h"
#include "support/FlatPhoto.h"
#include "support/PostQueue.h"
#include "support/ScriptedPrompter.h"
#include "support/SlideEdits.h"
#include "support/TempEnvironment.h"
#include "workflow/ProjectHistory.h"
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace std::chrono_literals;

class EffectPickerTest : public ::testing::Test {
protected:
    // Three slides share one flat 320×240 dark cyan photo with effect codes 0, 12 and 5;
    // OnPhotoChanged collects the index of every photo the picker reports as changed.
    void SetUp() override {
        const QString photo = WriteFlatPhoto(env.File("photo.png"), {320, 240}, Qt::darkCyan);
        for (int code : {0, 12, 5})
            project.Albums[0].AddPhoto(photo, code);
        picker.OnPhotoChanged = [this](int photo) { changed.push_back(photo); };
    }
    // Runs the posted work and the restart timer until `done` holds.
    bool Until(const std::function<bool()>& done) {
        return queue.DrainUntil(
            [&] {
                QCoreApplication::processEvents();
                return done();
            },
            20s);
    }
    QList<int> Codes() const { return EffectsOf(project.Albums[0]); }

    TempEnvironment env;
    TProject project;
    ScriptedPrompter prompter;
    PostQueue queue;
    // Declared before the picker, so the history exists when the picker is built on it.
    ProjectHistory history{project};
    EffectPicker picker{history, prompter, queue.Poster()};
    std::vector<int> changed;
};

} // namespace

TEST_F(EffectPickerTest, OkWithoutAChoiceKeepsCodeZeroAndOkAfterAChoiceStoresIt) {
    picker.Open(0, 0);
    EXPECT_EQ(picker.Code(), 0);
    // Accept with no choice keeps photo 0's code 0, but the photo is still reported as changed.
    picker.Accept();
    EXPECT_EQ(Codes(), QList<int>({0, 12, 5}));
    EXPECT_FALSE(picker.IsOpen());

    picker.Open(0, 2);
    EXPECT_EQ(picker.Code(), 5);
    // Choose only sets the pending code; Accept writes 17 to photo 2.
    picker.Choose(17);
    picker.Accept();
    EXPECT_EQ(Codes(), QList<int>({0, 12, 17}));
    EXPECT_EQ(changed, std::vector<int>({0, 2}));
}

TEST_F(EffectPickerTest, CancelStoresNothingButTheCommandsOnAllPhotosStay) {
    picker.Open(0, 1);
    picker.Choose(3);
    // The first confirmation is declined and changes nothing; the second is accepted and writes
    // code 3 to all three photos at once.
    prompter.Script({"No", "Yes"});
    picker.SetAllToCurrent();
    EXPECT_EQ(Codes(), QList<int>({0, 12, 5}));
    picker.SetAllToCurrent();
    picker.Choose(8);
    // Close discards the pending 8; only the all-photos command stays stored.
    picker.Close(); // Cancel
    EXPECT_EQ(Codes(), QList<int>({3, 3, 3}));
    EXPECT_EQ(changed, std::vector<int>({0, 1, 2}));
    ASSERT_EQ(prompter.ShownPrompts().size(), 2u);
    EXPECT_EQ(prompter.ShownPrompts()[0].text,
              "All photos effect will be using current effect\nDo you want to continue?");
    EXPECT_EQ(prompter.ShownPrompts()[0].title, "Note");
}

TEST_F(EffectPickerTest, RandomAllPhotosNeverGivesNone) {
    // With 63 photos the random draw has enough samples to show more than five distinct codes.
    for (int i = 0; i < 60; ++i)
        project.Albums[0].AddPhoto(project.Albums[0].Slide(0).Path, 0);
    picker.Open(0, 0);
    prompter.Script({"Yes"});
    picker.RandomizeAll();
    EXPECT_EQ(prompter.ShownPrompts().back().text,
              "All photos effect will be using random effect\nDo you want to continue?");
    std::set<int> drawn;
    // Random codes run from 1 to 20, so none of them is 0.
    for (int code : Codes()) {
        EXPECT_GE(code, 1);
        EXPECT_LE(code, 20);
        drawn.insert(code);
    }
    EXPECT_GT(drawn.size(), 5u);
    EXPECT_EQ(changed.size(), size_t(Codes().size()));
}

TEST_F(EffectPickerTest, PreviewShowsThePhotoAndRestartsAfterEachEnd) {
    // At 25 frames per second, the three-second slide takes 75 frames.
    project.FrameRate = 25;
    picker.Open(0, 1);
    EXPECT_EQ(picker.PreviewPicture().size(), EffectPicker::kPreviewSize);
    // One slide lasts three seconds; the loop starts it again after 50 ms.
    const auto showsPhoto = [&] {
        const QImage frame = picker.PreviewPicture();
        const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
        // Qt::darkCyan is (0, 128, 128), so a centre pixel within 10 of it means the photo is on
        // screen.
        return frame.size() == EffectPicker::kPreviewSize && centre.red() < 10 &&
               std::abs(centre.green() - 128) < 10 && std::abs(centre.blue() - 128) < 10;
    };
    ASSERT_TRUE(Until(showsPhoto));
    ASSERT_TRUE(Until([&] { return picker.PreviewRuns() >= 2; }));
    // After the restart the preview must come back to showing the photo.
    ASSERT_TRUE(Until([&] { return picker.PreviewRuns() >= 2 && showsPhoto(); }));
    picker.Close();
    const int runs = picker.PreviewRuns();
    // A predicate that never holds drains for the full 200 ms; processEvents then fires any due
    // timer, and the run count must not move.
    queue.DrainUntil([] { return false; }, 200ms); // nothing restarts a closed picker
    QCoreApplication::processEvents();
    EXPECT_EQ(picker.PreviewRuns(), runs);
}

TEST_F(EffectPickerTest, EveryFrameIsHandedOverAndTheLastStaysOnShowBetweenRuns) {
    project.FrameRate = 25;
    std::vector<int> framesPerRun(3, 0);
    bool flashed = false;
    const auto showsPhoto = [&] {
        const QImage frame = picker.PreviewPicture();
        const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
        return centre.red() < 10 && std::abs(centre.green() - 128) < 10 && std::abs(centre.blue() - 128) < 10;
    };
    picker.OnFrame = [&] {
        // Runs are counted from 1, so index 1 collects the first run's frames and index 2 all
        // later ones.
        ++framesPerRun[size_t(std::min(picker.PreviewRuns(), 2))];
        // flashed turns true if any frame handed over lacks the photo in its centre.
        flashed = flashed || !showsPhoto();
    };
    picker.Open(0, 0); // no motion: the photo fills the middle of every frame
    ASSERT_TRUE(Until([&] { return picker.PreviewRuns() >= 2; }));
    // The new run has not made a frame yet: its predecessor's last one is shown.
    EXPECT_TRUE(showsPhoto());
    // The first run hands over 3 × 25 = 75 frames.
    EXPECT_EQ(framesPerRun[1], 3 * 25); // photo and transition: three seconds
    ASSERT_TRUE(Until([&] { return framesPerRun[2] > 0; }));
    EXPECT_FALSE(flashed);
    picker.Close();
}

// The loop's next run takes the slide composed by the first: a large photo
// is not decoded again at every restart (here: it is gone by then).
TEST_F(EffectPickerTest, TheNextLoopKeepsTheComposedSlide) {
    project.FrameRate = 25;
    const auto showsPhoto = [&] {
        const QImage frame = picker.PreviewPicture();
        const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
        return centre.red() < 10 && std::abs(centre.green() - 128) < 10 && std::abs(centre.blue() - 128) < 10;
    };
    int secondRunFrames = 0;
    bool secondRunShowedPhoto = true;
    picker.OnFrame = [&] {
        if (picker.PreviewRuns() < 2) return;
        ++secondRunFrames;
        secondRunShowedPhoto = secondRunShowedPhoto && showsPhoto();
    };
    picker.Open(0, 0);
    ASSERT_TRUE(Until(showsPhoto));
    // Deleting the file once the first run shows it leaves the second run nothing to decode.
    ASSERT_TRUE(QFile::remove(project.Albums[0].Slide(0).Path));
    ASSERT_TRUE(Until([&] { return secondRunFrames >= 10; }));
    EXPECT_TRUE(secondRunShowedPhoto);
    picker.Close();
}

TEST_F(EffectPickerTest, ChoosingRestartsAtOnceAndAnOldEndIsIgnored) {
    picker.Open(0, 0);
    picker.Choose(4);
    picker.Choose(6);
    // Open starts run 1 and each Choose restarts at once, giving 3; reopening starts the count
    // again at 1.
    EXPECT_EQ(picker.PreviewRuns(), 3);
    picker.Close();
    picker.Open(0, 0);
    EXPECT_EQ(picker.PreviewRuns(), 1);
}
