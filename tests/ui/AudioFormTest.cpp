// The music dialog as real widgets offscreen: "Close" hands the edited list
// back, the close box drops it; "Add" opens where the last one chose; a
// double click auditions a row.
#include "DialogTestSupport.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include "ui/TAudioForm.h"
#include <QFileInfo>
#include <QPushButton>
#include <QSlider>
#include <QTableView>

namespace {

class AudioFormTest : public ::testing::Test {
protected:
    // a lasts 20 seconds and b 4, both at 2000 samples a second; ChooseFiles stands in for the
    // file dialog, recording each start folder, checking the first filter and answering b twice so
    // a duplicate enters the list.
    void SetUp() override {
        a = env.File("a.wav");
        b = env.File("b.wav");
        ASSERT_TRUE(WriteToneWav(a, 20, 2000));
        ASSERT_TRUE(WriteToneWav(b, 4, 2000));
        form.ChooseFiles = [this](const QString& startFolder, const QStringList& filters) {
            startFolders.append(startFolder);
            EXPECT_EQ(filters.front(), "*.mp3 *.wma *.wav *.ogg (*.mp3 *.wma *.wav *.ogg)");
            return QStringList({b, b});
        };
    }
    void Press(const QString& name) { FindControl<QPushButton>(&form, name)->click(); }

    TempEnvironment env;
    QString a, b;
    ScriptedPrompter prompter;
    TAudioForm form{prompter, nullptr};
    QStringList startFolders;
};

} // namespace

TEST_F(AudioFormTest, CloseHandsBackTheEditsAndTheCloseBoxDropsThem) {
    WhenShown(&form, [&] {
        EXPECT_EQ(form.windowTitle(), "Album 2 Background Music");
        Press("Add");
        Press("Up");
        form.close();
    });
    // The close box gives no list back, though edits were made.
    EXPECT_FALSE(form.Execute("Album 2 Background Music", {a}).has_value());

    WhenShown(&form, [&] {
        Press("Add");
        Press("Up");
        Press("Close");
    });
    const auto edited = form.Execute("Menu Background Music", {a});
    ASSERT_TRUE(edited.has_value());
    // Add appended both b rows after a, so a stays first after the Up press.
    EXPECT_EQ(*edited, QStringList({a, b, b}));
    // The first Add starts in an empty folder; the second starts in b's folder, remembered even
    // though the first run was dropped.
    EXPECT_EQ(startFolders, QStringList({"", QFileInfo(b).absolutePath()}));
}

TEST_F(AudioFormTest, DoubleClickAuditionsAndStopClearsTheState) {
    WhenShown(&form, [&] {
        auto* rows = FindControl<QTableView>(&form, "Music files");
        auto* slider = FindControl<QSlider>(&form, "Position");
        EXPECT_FALSE(slider->isEnabled());
        // A double click on row 0 plays a: the position slider is enabled with a maximum of 20,
        // a's length in seconds, and the state column starts at 00:00:00.
        emit rows->doubleClicked(form.Music().index(0, 0));
        EXPECT_TRUE(slider->isEnabled());
        EXPECT_EQ(slider->maximum(), 20);
        EXPECT_EQ(form.Music().data(form.Music().index(0, MusicList::StateColumn), Qt::DisplayRole),
                  "00:00:00");
        // Waits up to 5 seconds of real playback for the position to reach 1 second.
        EXPECT_TRUE(WaitUntil([&] { return slider->value() >= 1; }, 5000));
        // Stop disables the slider, returns it to 0 and clears the state text.
        Press("Stop");
        EXPECT_FALSE(slider->isEnabled());
        EXPECT_EQ(slider->value(), 0);
        EXPECT_EQ(form.Music().data(form.Music().index(0, MusicList::StateColumn), Qt::DisplayRole), "");
        Press("Close");
    });
    form.Execute("Album 1 Background Music", {a, b});
    // Playing and stopping raised no message.
    EXPECT_TRUE(prompter.Messages().isEmpty());
}

// The view moves its current row while a row is removed: "Delete" still
// removes the row that was selected, also the last one.
TEST_F(AudioFormTest, DeleteRemovesTheSelectedRow) {
    const QString c = env.File("c.wav");
    ASSERT_TRUE(WriteToneWav(c, 4, 2000));
    WhenShown(&form, [&] {
        auto* rows = FindControl<QTableView>(&form, "Music files");
        auto select = [&](int row) {
            rows->selectionModel()->setCurrentIndex(rows->model()->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        };
        // Row 1 of a, b, c is b; once it goes, the current and selected row stay 1, now c.
        select(1);
        Press("Delete");
        EXPECT_EQ(form.Music().Selected(), 1);
        EXPECT_EQ(rows->currentIndex().row(), 1);
        // Deleting the last row moves the current row back to 0, leaving only a.
        select(1); // the last row
        Press("Delete");
        EXPECT_EQ(rows->currentIndex().row(), 0);
        Press("Close");
    });
    const auto edited = form.Execute("Menu Background Music", {a, b, c});
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ(*edited, QStringList({a}));
}
