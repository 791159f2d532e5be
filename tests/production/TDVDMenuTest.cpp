/*
 * Drives a TDVDMenu through its mouse calls and reads back the composited picture, the pointer
 * shape, the button places and the click callbacks. MenuTest gives each test a filled 320 x 240
 * background. AddButtons places 50 x 40 pictures and calls RefreshMenu, after which At samples
 * Composite. Listen must run before the mouse calls whose reports are checked, since it installs
 * the handlers that fill clicks and doubleClicks. The last tests check CaptionFont's mapping and
 * how TProject copies button places, texts and fonts into its albums.
 */
#include "production/TDVDMenu.h"
#include "MenuTestColors.h"
#include "core/TProject.h"
#include "production/CaptionFont.h"
#include <QFontInfo>
#include <gtest/gtest.h>
#include <vector>

namespace {
using namespace MenuColors;
// Background and button picture are distinct solid colours, so each sampled pixel shows which
// layer won.
const QRgb kBackground = qRgb(0, 0, 200);
const QRgb kPicture = qRgb(0, 160, 0);

// A 320 x 240 menu with 50 x 40 buttons at the given positions.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { menu.SetBackground(Filled(320, 240, kBackground)); }

    void AddButtons(const std::vector<QPoint>& positions) {
        for (int i = 0; i < static_cast<int>(positions.size()); ++i)
            menu.SetButton(i, Filled(50, 40, kPicture), positions[i].x(), positions[i].y(),
                           QString("Album%1").arg(i + 1), TFontDesc{});
        // Composite is only checked after this call, so every button must be set before it.
        menu.RefreshMenu();
    }
    QRgb At(int x, int y) const { return menu.Composite().pixel(x, y); }
    // Records every reported click and double-click.
    void Listen() {
        menu.OnClickButton = [this](TDVDMenu&, int index) { clicks.push_back(index); };
        menu.OnDClickButton = [this](TDVDMenu&, int index) { doubleClicks.push_back(index); };
    }

    TDVDMenu menu;
    std::vector<int> clicks;
    std::vector<int> doubleClicks;
};

// With no button set, no mouse call in either mode finds anything to report, and the composite
// equals the background unchanged.
TEST_F(MenuTest, WithoutAlbumsShowsOnlyTheBackgroundAndReportsNothing) {
    Listen();
    menu.MouseMove(30, 30, false);
    EXPECT_EQ(menu.GetCount(), 0);
    EXPECT_EQ(menu.Composite(), menu.Background());
    EXPECT_EQ(menu.Pointer(), MenuPointer::Arrow);
    menu.MouseDDown1(30, 30);
    menu.SetPlayerMode(true);
    menu.MouseUp1(30, 30, true);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(doubleClicks.empty());
}

// Slots 0, 1 and 3 are set, leaving 2 empty, so the count is 2 and not 3. ClearData then zeroes
// the count and drops the thumbnails but keeps places and captions: slot 1 still reports x 100 and
// Album2.
TEST_F(MenuTest, CountStopsAtTheFirstEmptySlotAndClearKeepsTheRest) {
    AddButtons({{10, 10}, {100, 10}});
    menu.SetButton(3, Filled(50, 40, kPicture), 200, 10, "Album4", TFontDesc{});
    EXPECT_EQ(menu.GetCount(), 2);
    menu.ClearData();
    EXPECT_EQ(menu.GetCount(), 0);
    EXPECT_EQ(menu.ButtonX(1), 100);
    EXPECT_EQ(menu.Caption(1), "Album2");
    EXPECT_EQ(menu.Thumbnail(1).width(), 0);
}

// A button at (10, 20) spans x 10..59 and y 20..59. It has a one-pixel black ring, then a
// two-pixel band at 11..12 and 57..58, white at rest and yellow under the pointer, with the
// picture showing from 13 to 56.
TEST_F(MenuTest, ButtonHasEdgeRingAndFrameBandOrHoverBand) {
    AddButtons({{10, 20}});
    EXPECT_EQ(At(10, 20), kBlack); // edge ring
    EXPECT_EQ(At(59, 59), kBlack); // its far corner
    EXPECT_EQ(At(11, 21), kWhite); // band at rest
    EXPECT_EQ(At(12, 22), kWhite);
    EXPECT_EQ(At(13, 23), kPicture);
    EXPECT_EQ(At(56, 56), kPicture);
    EXPECT_EQ(At(57, 57), kWhite);
    EXPECT_EQ(At(60, 20), kBackground);
    EXPECT_EQ(menu.Pointer(), MenuPointer::Arrow);

    // A move without the down flag only hovers: the band turns yellow and the pointer becomes
    // Move, while the place stays.
    menu.MouseMove(30, 30, false);
    EXPECT_EQ(At(11, 21), kYellow);
    EXPECT_EQ(At(10, 20), kBlack);
    EXPECT_EQ(At(13, 23), kPicture);
    EXPECT_EQ(menu.Pointer(), MenuPointer::Move);
    EXPECT_EQ(menu.ButtonX(0), 10); // no button down: nothing moves

    // In player mode the same hover shows Hand instead of Move.
    menu.SetPlayerMode(true);
    menu.MouseMove(30, 30, false);
    EXPECT_EQ(menu.Pointer(), MenuPointer::Hand);
}

// A point hits only when left < x < left + 50 and top < y < top + 40. So the ring's left and top
// pixels (10, 20) miss, while 59 on the far sides still hits.
TEST_F(MenuTest, HitTestIsStrictOnAllFourSides) {
    AddButtons({{10, 20}}); // covers x 10..59, y 20..59
    struct Case {
        int x, y, expected;
    };
    const Case cases[] = {{10, 40, -1}, {11, 40, 0}, {59, 40, 0}, {60, 40, -1},
                          {30, 20, -1}, {30, 21, 0}, {30, 59, 0}, {30, 60, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(menu.HitButton(c.x, c.y), c.expected) << c.x << "," << c.y;
}

// The button follows the pointer's centre but never leaves the menu: one
// dragged over an edge would be cut on the disc, down to nothing.
TEST_F(MenuTest, DragCentresTheButtonOnThePointerAndKeepsItInsideTheMenu) {
    AddButtons({{10, 20}});
    // MouseMove with the down flag drags the button under the pointer, and no MouseDown is needed:
    // (40, 42) minus half the size (25, 20) gives (15, 22).
    menu.MouseMove(40, 42, true);
    EXPECT_EQ(menu.ButtonX(0), 40 - 25);
    EXPECT_EQ(menu.ButtonY(0), 42 - 20);
    menu.MouseMove(20, 30, true); // the centre asks for x = -5
    // x is raised to 0; y = 30 - 20 = 10 needs no clamping.
    EXPECT_EQ(menu.ButtonX(0), 0);
    EXPECT_EQ(menu.ButtonY(0), 10);
    EXPECT_EQ(At(0, 10), kBlack); // its edge ring on the menu's edge
    EXPECT_EQ(At(1, 11), kYellow);
    // The pointer moves 20 by 15 a step, so the button stays under it until the pointer stops at
    // (319, 239). The button then rests at 320 - 50 and 240 - 40.
    for (int step = 1; step <= 20; ++step) // dragged far past the bottom right corner
        menu.MouseMove(std::min(25 + step * 20, 319), std::min(30 + step * 15, 239), true);
    EXPECT_EQ(menu.ButtonX(0), 320 - 50);
    EXPECT_EQ(menu.ButtonY(0), 240 - 40);

    // After the release, a move without the down flag leaves the button where the drag left it.
    menu.MouseUp1(300, 230, true);
    menu.MouseMove(25, 35, false);
    EXPECT_EQ(menu.ButtonX(0), 270);

    // A place read from a hand-edited project is brought inside too.
    AddButtons({{-400, 900}});
    // x -400 is raised to 0, and y 900 is lowered to 240 - 40 = 200.
    EXPECT_EQ(menu.ButtonX(0), 0);
    EXPECT_EQ(menu.ButtonY(0), 200);
}

// At (50, 50) both buttons are under the pointer and both bands turn yellow. Only index 0 is
// dragged, to (50 - 25, 50 - 20) = (25, 30), and only index 0 is reported on the double-click. In
// edit mode the release reports no click.
TEST_F(MenuTest, OverlappingButtonsBothHoverButOnlyTheLowestMovesAndIsReported) {
    AddButtons({{10, 20}, {40, 30}});
    Listen();
    menu.MouseMove(50, 50, true);
    EXPECT_EQ(menu.ButtonX(0), 25);
    EXPECT_EQ(menu.ButtonY(0), 30);
    EXPECT_EQ(menu.ButtonX(1), 40);
    EXPECT_EQ(At(26, 31), kYellow);
    EXPECT_EQ(At(41, 31), kYellow);
    menu.MouseUp1(50, 50, true);
    menu.MouseDDown1(50, 50);
    EXPECT_EQ(doubleClicks, std::vector<int>{0});
    EXPECT_TRUE(clicks.empty());
}

// In player mode a held move leaves button 1 at x 100 and a double-click reports nothing. The
// release over button 1 reports index 1, and the release at (200, 200), over no button, reports
// nothing.
TEST_F(MenuTest, PlayerModeReportsReleasesOnlyAndNeverMovesButtons) {
    AddButtons({{10, 20}, {100, 20}});
    Listen();
    menu.SetPlayerMode(true);
    menu.MouseMove(120, 40, true);
    EXPECT_EQ(menu.ButtonX(1), 100);
    EXPECT_EQ(menu.Pointer(), MenuPointer::Hand);
    menu.MouseDDown1(120, 40);
    menu.MouseUp1(120, 40, true);
    menu.MouseUp1(200, 200, true);
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_TRUE(doubleClicks.empty());
    EXPECT_EQ(menu.Pointer(), MenuPointer::Arrow); // reset before the handler runs
}

// Color 0x0000FF is drawn red. The scan below picks caption pixels by high red and low blue, which
// the blue background, green picture, black ring and white band all lack.
TEST_F(MenuTest, CaptionIsDrawnCentredUnderTheButtonInItsColour) {
    TFontDesc font;
    font.Size = 12;
    font.Color = 0x0000FF; // red
    menu.SetButton(0, Filled(50, 40, kPicture), 100, 50, "WWWW", font);
    int repaints = 0;
    menu.OnRepaint = [&](TDVDMenu&) { ++repaints; };
    menu.RefreshMenu();
    // RefreshMenu fires OnRepaint exactly once.
    EXPECT_EQ(repaints, 1);

    int left = 320, right = -1, top = 240;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (qRed(At(x, y)) > 200 && qBlue(At(x, y)) < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
    ASSERT_GE(right, 0) << "no caption drawn";
    // The caption's top must lie 5 to 12 pixels below the button's bottom at 50 + 40. Its middle
    // must be within 2 pixels of the button's centre, 100 + 50 / 2 = 125.
    EXPECT_GE(top, 50 + 40 + 5);
    EXPECT_LT(top, 50 + 40 + 5 + 8);
    EXPECT_NEAR((left + right) / 2.0, 125.0, 2.0);
}

// Size 9 at scale 2 gives 18 points, set as a pixel size of 18 × 4 / 3 = 24. The empty family name
// resolves to the default caption face.
TEST(CaptionFontTest, MapsTheStoredFont) {
    TFontDesc font;
    font.Size = 9;
    font.Bold = true;
    const QFont scaled = CaptionFont(font, 2);
    EXPECT_EQ(QFontInfo(scaled).family(), "Liberation Sans");
    EXPECT_EQ(scaled.pixelSize(), 24); // 18 points at 4/3 pixel
    EXPECT_TRUE(scaled.bold());
}

// QFontInfo reports the face actually resolved. So each case shows what the caption is drawn in:
// the stored name kept, mapped to a named substitute, or replaced by the default face.
TEST(CaptionFontTest, FamiliesThatAreNotInstalledDrawInTheDefaultCaptionFace) {
    struct Case {
        const char* stored;
        const char* drawn;
    };
    const Case cases[] = {
        {"Times New Roman", "Liberation Serif"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"Garamond", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"", "Liberation Sans"},
    };
    for (const Case& c : cases) {
        TFontDesc font;
        font.Name = c.stored;
        EXPECT_EQ(QFontInfo(CaptionFont(font, 1)).family(), c.drawn) << c.stored;
    }
}

// Only album 0 has a photo, so only button 0 is stored. Its place is doubled to full scale, (57,
// -3) becoming (114, -6), and its text and font are copied. Album 1 keeps its default text Album2.
TEST(MenuButtonsTest, ProjectTakesTheControlsButtonsAtFullScale) {
    TProject project;
    project.Albums[0].AddPhoto("a.jpg", 0);
    TDVDMenu menu;
    TFontDesc font;
    font.Name = "Liberation Serif";
    menu.SetButton(0, Filled(50, 40, kPicture), 57, -3, "Holiday", font);
    menu.SetButton(1, Filled(50, 40, kPicture), 99, 99, "Not an album", font);
    project.StoreMenuIntoAlbums(menu);
    EXPECT_EQ(project.Albums[0].ThumbX, 114);
    EXPECT_EQ(project.Albums[0].ThumbY, -6);
    EXPECT_EQ(project.Albums[0].ThumbText, "Holiday");
    EXPECT_EQ(project.Albums[0].ThumbFont, font);
    EXPECT_EQ(project.Albums[1].ThumbText, "Album2");
}
} // namespace
