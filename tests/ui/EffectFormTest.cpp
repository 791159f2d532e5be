// The "Photo Effect" dialog as real widgets offscreen: its list, the preview
// and what OK, Cancel and the window's close box keep.
#include "DialogTestSupport.h"
#include "core/TProject.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "support/SlideEdits.h"
#include "support/TempEnvironment.h"
#include "ui/TEffectForm.h"
#include "workflow/ProjectHistory.h"
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// The project's first album holds one photo twice, with effects 0 and 14. The form edits it
// through the history, and each photo index the picker reports is recorded.
class EffectFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString photo = WriteFlatPhoto(env.File("photo.jpg"), {1200, 900}, QColor(200, 120, 40));
        project.Albums[0].AddPhoto(photo, 0);
        project.Albums[0].AddPhoto(photo, 14);
        // OnPhotoChanged records the index of each photo the picker redraws. Tests check which
        // photos OK or Set All touched.
        form.Picker().OnPhotoChanged = [this](int photo) { redrawn.push_back(photo); };
    }
    QListWidget* List() { return FindControl<QListWidget>(&form, "Effects"); }
    void Press(const QString& caption) { FindControl<QPushButton>(&form, caption)->click(); }

    TempEnvironment env;
    TProject project;
    ScriptedPrompter prompter;
    // The history is built on the project and the form on the history, so each member is declared
    // after what it refers to.
    ProjectHistory history{project};
    TEffectForm form{history, prompter, nullptr};
    std::vector<int> redrawn;
};

} // namespace

TEST_F(EffectFormTest, ListsTheEffectsInCodeOrderWithIcons) {
    QListWidget* list = List();
    ASSERT_EQ(list->count(), 22); // the 21 motions, then "Custom"
    EXPECT_EQ(list->item(0)->text(), "None");
    EXPECT_EQ(list->item(9)->text(), "Right, Zoom+");
    EXPECT_EQ(list->item(20)->text(), "Turn Right, Zoom-");
    EXPECT_EQ(list->item(21)->text(), "Custom");
    EXPECT_EQ(list->iconSize(), QSize(32, 32));
    EXPECT_FALSE(list->item(5)->icon().isNull());
    EXPECT_EQ(form.windowTitle(), "Photo Effect");
}

TEST_F(EffectFormTest, OkOnNoneKeepsItWhileThePreviewPlays) {
    bool previewShown = false;
    WhenShown(&form, [&] {
        EXPECT_EQ(List()->currentRow(), 0);
        auto* preview = FindControl<QLabel>(&form, "Effect preview");
        // The preview counts as shown when its centre carries the photo's red (200 against the
        // threshold of 150), not a blank frame.
        previewShown = WaitUntil([&] {
            const QImage shown = preview->pixmap().toImage();
            return !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2).red() > 150;
        });
        Press("OK");
    });
    // Execute(0, 0) edits album 0, photo 0, and returns true for OK.
    EXPECT_TRUE(form.Execute(0, 0));
    EXPECT_TRUE(previewShown);
    EXPECT_EQ(EffectsOf(project.Albums[0]), QList<int>({0, 14}));
    // Only photo 0 is reported, even though OK changed no effect.
    EXPECT_EQ(redrawn, std::vector<int>({0}));
}

TEST_F(EffectFormTest, CancelAndTheCloseBoxDropTheChoiceButSetAllStays) {
    WhenShown(&form, [&] {
        // The form opens on photo 1 with its stored effect, 14, selected.
        EXPECT_EQ(List()->currentRow(), 14);
        List()->setCurrentRow(3);
        Press("Cancel");
    });
    EXPECT_FALSE(form.Execute(0, 1));
    EXPECT_EQ(EffectsOf(project.Albums[0]), QList<int>({0, 14}));

    prompter.Script({"Yes"});
    WhenShown(&form, [&] {
        List()->setCurrentRow(6);
        // The scripted "Yes" confirms giving effect 6 to every photo, before the close box drops
        // the single choice.
        Press("Set All Photos Effect Use Current Effect");
        form.close();
    });
    EXPECT_FALSE(form.Execute(0, 1));
    // Set All's change survives the close, while the close box and Cancel drop the single choice.
    EXPECT_EQ(EffectsOf(project.Albums[0]), QList<int>({6, 6}));
    // Photo 0 from the OK test, then photo 1 from Set All, in that order.
    EXPECT_EQ(redrawn, std::vector<int>({0, 1}));
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    // The filter is installed at construction. Returning false passes each event on, so counting
    // does not change what is painted.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

TEST_F(EffectFormTest, ThePreviewIsPaintedForEveryFrameNotByATimer) {
    // At 25 frames a second, a one-second window should see about 25 paints; the bounds allow for
    // timing jitter.
    project.FrameRate = 25;
    int paints = 0;
    WhenShown(&form, [&] {
        auto* preview = FindControl<QLabel>(&form, "Effect preview");
        ASSERT_TRUE(WaitUntil([&] { return !preview->pixmap().isNull(); }));
        // Counting starts only after the first frame, so start-up time is left out.
        PaintCounter counter(preview);
        QEventLoop wait;
        QTimer::singleShot(1000, &wait, &QEventLoop::quit);
        wait.exec();
        paints = counter.paints;
        Press("Cancel");
    });
    // Execute blocks until the gestures press Cancel.
    form.Execute(0, 0);
    // A repaint timer of 100 ms painted at most 10 times a second.
    EXPECT_GE(paints, 15);
    EXPECT_LE(paints, 30);
}
