// The menu control's pictures from the thumbnail service: the same pictures
// as composing them at once, delivered later, the newest request winning.
#include "workflow/MenuPictureFeed.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
#include "production/MenuPictures.h"
#include "production/TDVDMenu.h"
#include "support/FlatPhoto.h"
#include "support/PostQueue.h"
#include "support/SlideEdits.h"
#include "support/TempEnvironment.h"
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The colour a button shows before its picture has arrived.
const QRgb kGrey = qRgb(128, 128, 128);

class MenuPictureFeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        project.Format = VideoFormat(VideoFormat::System::Ntsc, VideoFormat::Aspect::Standard);
        project.BackColor = 0x00FF00FF; // magenta
        project.MenuImage = WriteFlatPhoto(env.File("back.png"), {400, 300}, Qt::red);
        project.Albums[0].AddPhoto(WriteFlatPhoto(env.File("green.png"), {200, 160}, Qt::green), 0);
        project.Albums[1].AddPhoto(WriteFlatPhoto(env.File("blue.png"), {200, 160}, Qt::blue), 0);
        // Never written, so this album's picture cannot be loaded.
        project.Albums[2].AddPhoto(env.File("missing.png"), 0);
        project.Albums[3].AddPhoto("0", 0); // the background colour alone
        project.LayOutMenuButtons();
    }
    // Runs posted work until the feed has no request left, failing after 20 seconds.
    void Settle() {
        ASSERT_TRUE(queue.DrainUntil([&] { return feed.Pending() == 0; }, 20s));
    }
    // A flat picture has one colour, so its centre pixel stands for all of it.
    static QRgb Centre(const QImage& picture) {
        return picture.pixel(picture.width() / 2, picture.height() / 2);
    }
    QRgb ButtonCentre(int button) { return Centre(menu.Thumbnail(button)); }

    TempEnvironment env;
    TProject project;
    TDVDMenu menu;
    PostQueue queue;
    // Declared after the menu and the queue, so both exist when the feed is built on them.
    MenuPictureFeed feed{menu, queue.Poster(), env.File("thumbnails")};
};

TEST_F(MenuPictureFeedTest, PlaceholdersFirstThenTheSamePicturesAsComposingAtOnce) {
    int repaints = 0;
    menu.OnRepaint = [&](TDVDMenu&) { ++repaints; };
    RebuildMenu(project, menu);
    // Five requests: the four buttons and the background.
    EXPECT_EQ(feed.Pending(), 5);
    EXPECT_EQ(ButtonCentre(0), kGrey);
    // Until its picture arrives, the background shows the project's magenta background colour.
    EXPECT_EQ(menu.Background().pixel(160, 120), qRgb(255, 0, 255));
    Settle();

    // No feed is attached to this menu, so rebuilding it composes every picture at once for
    // comparison.
    TDVDMenu composed; // the same menu without a source
    RebuildMenu(project, composed);
    ASSERT_EQ(menu.GetCount(), 4);
    for (int button = 0; button < 4; ++button) {
        SCOPED_TRACE(button);
        ASSERT_EQ(menu.Thumbnail(button).size(), composed.Thumbnail(button).size());
        EXPECT_EQ(ButtonCentre(button), Centre(composed.Thumbnail(button)));
    }
    EXPECT_EQ(ButtonCentre(0), qRgb(0, 255, 0));
    EXPECT_EQ(ButtonCentre(2), qRgb(0, 0, 0));     // cannot be loaded
    EXPECT_EQ(ButtonCentre(3), qRgb(255, 0, 255)); // the colour alone
    EXPECT_EQ(menu.Background().pixel(160, 120), qRgb(255, 0, 0));
    // Near the left edge, where the background's fit and margin show, the two menus agree.
    EXPECT_EQ(menu.Background().pixel(2, 120), composed.Background().pixel(2, 120)); // the same fit
    // The control is repainted at least once per delivered picture.
    EXPECT_GE(repaints, 5);
    // Inside button 2 the composite shows album 2's blue photo.
    EXPECT_EQ(menu.Composite().pixel(menu.ButtonX(1) + 10, menu.ButtonY(1) + 10), qRgb(0, 0, 255));
}

TEST_F(MenuPictureFeedTest, ANewerRequestForTheSamePlaceWins) {
    RebuildMenu(project, menu);
    Settle();
    // The first album's photo changes twice before anything is delivered.
    SetPhotoPath(project.Albums[0], 0, project.Albums[1].Slide(0).Path);
    RebuildMenu(project, menu);
    SetPhotoPath(project.Albums[0], 0, project.MenuImage);
    RebuildMenu(project, menu);
    // Until a delivery arrives, the button keeps the green picture it had.
    EXPECT_EQ(ButtonCentre(0), qRgb(0, 255, 0)); // the old picture until then
    Settle();
    EXPECT_EQ(ButtonCentre(0), qRgb(255, 0, 0));
    // Running whatever is left in the queue must not bring back the blue picture of the older
    // request.
    queue.Drain();
    EXPECT_EQ(ButtonCentre(0), qRgb(255, 0, 0));
}

TEST_F(MenuPictureFeedTest, ALateButtonDoesNotFillASlotWhoseAlbumIsGone) {
    RebuildMenu(project, menu);
    for (int album = 1; album < 4; ++album)
        project.Albums[album].SetSlides({});
    // Cleared while the requests are still pending; their late results must not create buttons
    // again.
    menu.ClearData();
    Settle();
    EXPECT_EQ(menu.GetCount(), 0);
}

} // namespace
