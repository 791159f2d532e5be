// The player panel on the "Edit Menu" page as real widgets offscreen: the
// main window with the scripted prompter, dummy audio.
#include "ui/PlayerPanel.h"
#include "core/VideoFormat.h"
#include "production/TDVDMenu.h"
#include "production/TDovodAZI.h"
#include "render/TSlideshow.h"
#include "support/FindControl.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "support/WaitForEvents.h"
#include "ui/MenuPage.h"
#include "ui/PreviewScreen.h"
#include "ui/TDVDMenuWidget.h"
#include "ui/TForm1.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/PreviewPlayer.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every test starts from the same project: three albums, each holding one flat red 400x300 photo,
// shown on page 2 with the player panel, preview screen and menu widget already found. The
// album-button checks rely on exactly three albums being filled.
class PlayerPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window gets the scripted prompter, so the messages it would show are collected and
        // tests can read them through Messages().
        window = std::make_unique<TForm1>(prompter);
        TDovodAZI& project = window->Production();
        project.SetWorkFolder(env.File("work"));
        // At 10 frames per second, the wait for FrameIndex() >= 10 in the playback test covers one
        // second of play. The white background is what the black-border checks contrast against.
        project.FrameRate = 10;
        project.BackColor = 0xFFFFFF;
        const QString photo = WriteFlatPhoto(env.File("red.png"), {400, 300}, Qt::red);
        // All three albums hold a photo, so album buttons 1 to 3 can be enabled while 4 to 9
        // cannot.
        for (int album = 0; album < 3; ++album)
            project.Albums[size_t(album)].AddPhoto(photo, 0);
        project.SetDurations(5, 0);
        window->show();
        // Page 2 is where the player panel lives; an ASSERT failing in SetUp stops the test before
        // any widget pointer is used.
        ASSERT_TRUE(window->Workspace().ShowPage(2));
        page = window->findChild<MenuPage*>();
        panel = window->findChild<PlayerPanel*>();
        screen = window->findChild<PreviewScreen*>();
        menuWidget = window->findChild<TDVDMenuWidget*>();
        // findChild returns null when no such widget exists under the window, so this guard stops
        // the tests from dereferencing a missing widget.
        ASSERT_TRUE(page && panel && screen && menuWidget);
    }
    // The window is destroyed here, while the prompter it was given and the temporary folder it
    // works in are still alive.
    void TearDown() override { window.reset(); }

    QPushButton* Button(const QString& name) { return FindControl<QPushButton>(panel, name); }
    // Only a release is sent, and the playback test shows that a release alone makes the menu
    // widget act on a button. The global position is derived from the widget so both coordinates
    // agree.
    void Release(QWidget* widget, QPoint at) {
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }
    PreviewPlayer& Player() { return window->Player(); }

    TempEnvironment env;
    ScriptedPrompter prompter;
    std::unique_ptr<TForm1> window;
    MenuPage* page = nullptr;
    PlayerPanel* panel = nullptr;
    PreviewScreen* screen = nullptr;
    TDVDMenuWidget* menuWidget = nullptr;
};

// The panel's buttons follow the power; the step buttons refuse to leave
// the page while it is on.
TEST_F(PlayerPanelTest, PowerEnablesTheButtonsAndHoldsThePage) {
    EXPECT_EQ(panel->title(), "Player:");
    QPushButton* power = Button("Power");
    EXPECT_EQ(power->text(), "Power ON");
    EXPECT_FALSE(Button("Play Album 1")->isEnabled());
    EXPECT_FALSE(Button("Pause")->isVisible());

    power->click();
    EXPECT_EQ(power->text(), "Power OFF");
    for (int number = 1; number <= 9; ++number) {
        // The names of buttons 2 to 9 have two spaces after "Album" and button 1 has one, so the
        // lookup has to build the name separately for each case.
        QPushButton* album = Button(number == 1 ? "Play Album 1" : QString("Play Album  %1").arg(number));
        EXPECT_EQ(album->text(), QString::number(number));
        EXPECT_EQ(album->toolTip(), album->accessibleName());
        // Only albums 1 to 3 hold photos, so only their buttons are enabled.
        EXPECT_EQ(album->isEnabled(), number <= 3) << number;
    }
    EXPECT_TRUE(Button("Menu")->isEnabled());
    EXPECT_TRUE(Button("Stop")->isEnabled());

    // With the power on, each step button shows the same prompt and the window stays on page 2, so
    // two clicks give two identical messages.
    for (const char* step : {"1 Photos", "3 Burn"}) {
        FindControl<QPushButton>(window.get(), step)->click();
        EXPECT_EQ(window->ActivePage(), 2) << step;
    }
    EXPECT_EQ(prompter.Messages(), QStringList({"Please click \"Power OFF\" to stop preview",
                                                "Please click \"Power OFF\" to stop preview"}));
    // After the power goes off, the Menu button is disabled again and "1 Photos" can move the
    // window to page 1.
    power->click();
    EXPECT_EQ(power->text(), "Power ON");
    EXPECT_FALSE(Button("Menu")->isEnabled());
    FindControl<QPushButton>(window.get(), "1 Photos")->click();
    EXPECT_EQ(window->ActivePage(), 1);
}

// A click on an album's button of the menu plays it on the screen in the
// menu's place, black around the photo although the background is white;
// Stop brings the menu back.
TEST_F(PlayerPanelTest, MenuClickPlaysTheAlbumOnTheScreen) {
    const TDVDMenu& menu = window->Menu();
    ASSERT_EQ(menu.GetCount(), 3);
    // Index 1 is the second album, which is why PlayingAlbum() is expected to be 2.
    const QImage thumb = menu.Thumbnail(1);
    // The click lands in the middle of that button's thumbnail, measured from the button's
    // top-left corner.
    const QPoint onButton2(menu.ButtonX(1) + thumb.width() / 2, menu.ButtonY(1) + thumb.height() / 2);
    Release(menuWidget, onButton2);
    // With the power off, the same click counts as editing and starts no album.
    EXPECT_FALSE(Player().AlbumPlaying()) << "a click while editing plays nothing";

    Button("Power")->click();
    Release(menuWidget, onButton2);
    EXPECT_EQ(Player().PlayingAlbum(), 2);
    EXPECT_FALSE(menuWidget->isVisible());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->size(), QSize(360, 270));

    // At the fixture's 10 frames per second, frame 10 is one second into the album.
    ASSERT_TRUE(WaitForEvents([&] { return Player().AlbumPreview()->FrameIndex() >= 10; }));
    const qint64 painted = screen->FramesPainted();
    // At least three more painted frames are required, so the grab shows rendered playback rather
    // than the screen's first paint.
    ASSERT_TRUE(WaitForEvents([&] { return screen->FramesPainted() > painted + 2; }))
        << "frames reach the screen";
    const QImage shown = screen->grab().toImage();
    // On the 360x270 screen, (5,5) lies in the border, (22,17) in the black margin around the
    // photo, and (180,135) at the centre of the photo.
    EXPECT_EQ(shown.pixel(5, 5), qRgb(0, 0, 0)) << "NTSC border";
    EXPECT_EQ(shown.pixel(22, 17), qRgb(0, 0, 0)) << "margin on black";
    EXPECT_EQ(shown.pixel(180, 135), qRgb(255, 0, 0)) << "the photo";

    Button("Stop")->click();
    // The menu comes back asynchronously after Stop, so the test waits for it instead of checking
    // at once.
    ASSERT_TRUE(WaitForEvents([&] { return menuWidget->isVisible(); }));
    EXPECT_FALSE(screen->isVisible());
}

// The window goes while an album plays.
TEST_F(PlayerPanelTest, ClosingTheWindowWhilePlayingIsSafe) {
    Button("Power")->click();
    Button("Play Album 1")->click();
    ASSERT_TRUE(WaitForEvents([&] { return screen->FramesPainted() > 2; }));
    // The window is destroyed while frames are still being painted.
    window.reset();
    // The predicate is never true, so this simply runs the event loop for 200 ms and returns
    // false. Any queued frame or timer still aimed at the destroyed window would run during this
    // time and break the test.
    EXPECT_FALSE(WaitForEvents([] { return false; }, 200));
}

} // namespace
