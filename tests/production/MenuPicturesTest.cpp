#include "production/MenuPictures.h"
#include "MenuTestColors.h"
#include "core/ProjectFile.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
#include "production/AuthoringTexts.h"
#include "production/MenuPictureSource.h"
#include "production/TDVDMenu.h"
#include "render/Adjustments.h"
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {
using namespace MenuColors;

// A project whose menu background is a red 4:3 picture and whose first two
// albums show a green and a blue photo; a third album's photo is missing.
class MenuPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        project.BackColor = 0x00FF00FF; // magenta, never drawn by a picture here
        project.MenuImage = Picture("back.png", 400, 300, kRed);
        project.Albums[0].AddPhoto(Picture("green.png", 200, 160, kGreen), 0);
        project.Albums[1].AddPhoto(Picture("other.png", 40, 40, kRed), 0);
        project.Albums[1].AddPhoto(Picture("blue.png", 200, 160, kBlue), 0);
        project.Albums[1].ThumbIndex = 1;
        project.Albums[2].AddPhoto(dir.filePath("missing.png"), 0);
        project.Albums[1].ThumbText = "Second";
        project.Albums[1].ThumbFont.Name = "Liberation Serif";
    }

    QString Picture(const QString& name, int width, int height, QRgb color) {
        const QString path = dir.filePath(name);
        Filled(width, height, color).save(path);
        return path;
    }

    QTemporaryDir dir;
    TProject project;
    TDVDMenu menu;
};

TEST_F(MenuPicturesTest, RebuildFillsTheControlAtHalfScale) {
    project.MenuAdjust.Brightness = 40; // no side file: reset
    int repaints = 0;
    menu.OnRepaint = [&](TDVDMenu&) { ++repaints; };
    RebuildMenu(project, menu);

    EXPECT_EQ(project.MenuAdjust, TAdjust{});
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(menu.Bounds, QRect(20, 15, 320, 240));
    ASSERT_EQ(menu.Background().size(), QSize(320, 240));
    EXPECT_EQ(menu.Background().pixel(160, 120), kRed);
    ASSERT_EQ(menu.GetCount(), 3); // a missing photo gives a black button, not a gap
    EXPECT_EQ(menu.Thumbnail(0).size(), QSize(50, 40));
    EXPECT_EQ(menu.Thumbnail(0).pixel(25, 20), kGreen);
    EXPECT_EQ(menu.Thumbnail(1).pixel(25, 20), kBlue); // the chosen photo
    EXPECT_EQ(menu.Thumbnail(2).pixel(25, 20), kBlack);
    EXPECT_EQ(menu.ButtonX(1), 270 / 2);
    EXPECT_EQ(menu.ButtonY(1), 65 / 2);
    EXPECT_EQ(menu.Caption(1), "Second");
    EXPECT_EQ(menu.Font(1).Name, "Liberation Serif");
    EXPECT_EQ(menu.Composite().pixel(135 + 10, 32 + 10), kBlue);

    project.Albums[0].SetSlides({}); // now no album at all
    RebuildMenu(project, menu);
    EXPECT_EQ(menu.GetCount(), 0);
    EXPECT_EQ(menu.Composite(), menu.Background());
}

// The 16:9 menu: the control holds the half-scale wide frame, and the
// default layout spreads the nine buttons over the wider frame, inside it.
TEST_F(MenuPicturesTest, WideMenuHasTheWideFrameAndAWiderLayoutInsideIt) {
    for (const VideoFormat::System system : {VideoFormat::System::Ntsc, VideoFormat::System::Pal}) {
        TProject wide;
        wide.Format = VideoFormat(system, VideoFormat::Aspect::Wide);
        wide.LayOutMenuButtons();
        const QSize frame = wide.Format.FrameSize();
        SCOPED_TRACE(qPrintable(wide.Format.SystemName()));
        EXPECT_EQ(MenuBounds(wide.Format), QRect(QPoint(0, 0), frame / 2));
        for (int i = 0; i < TProject::kAlbumSlots; ++i) {
            const TSlideLists& album = wide.Albums[i];
            EXPECT_TRUE(QRect(QPoint(0, 0), frame)
                            .contains(QRect(album.ThumbX, album.ThumbY, album.ThumbW, album.ThumbH)))
                << i;
            EXPECT_EQ(wide.MenuButtonInside(i), QPoint(album.ThumbX, album.ThumbY)) << i;
        }
        // The right column sits two thirds across the wider frame.
        EXPECT_EQ(wide.Albums[2].ThumbX, 2 * frame.width() / 3);
        // A button dragged past the right edge is kept inside the 16:9 frame.
        wide.Albums[0].AddPhoto("p.jpg", 0);
        wide.Albums[0].ThumbX = frame.width() + 50;
        wide.KeepMenuButtonsInside();
        EXPECT_EQ(wide.Albums[0].ThumbX, frame.width() - wide.Albums[0].ThumbW);
    }
}

// Records what the menu asks of a window's picture source.
struct RecordingSource : MenuPictureSource {
    struct Request {
        int place; // -1: the background
        QString path;
        QSize size;
        bool operator==(const Request&) const = default;
    };
    void RequestButton(int index, const QString& photo, QSize size, int32_t, const TAdjust&, QSize) override {
        requests.push_back({index, photo, size});
    }
    void RequestBackground(const QString& picture, QSize size, int32_t, const TAdjust&, bool) override {
        requests.push_back({-1, picture, size});
    }
    std::vector<Request> requests;
};

TEST_F(MenuPicturesTest, WithAPictureSourceTheMenuAsksForItsPicturesAndKeepsTheOldOnes) {
    RecordingSource source;
    menu.PictureSource = &source;
    RebuildMenu(project, menu);

    const std::vector<RecordingSource::Request> expected = {{0, dir.filePath("green.png"), {50, 40}},
                                                            {1, dir.filePath("blue.png"), {50, 40}},
                                                            {2, dir.filePath("missing.png"), {50, 40}},
                                                            {-1, dir.filePath("back.png"), {320, 240}}};
    EXPECT_EQ(source.requests, expected);
    // Nothing was decoded: grey buttons on the background colour until the
    // source delivers.
    ASSERT_EQ(menu.GetCount(), 3);
    EXPECT_EQ(menu.Thumbnail(1).size(), QSize(50, 40));
    EXPECT_EQ(menu.Thumbnail(1).pixel(25, 20), qRgb(128, 128, 128));
    ASSERT_EQ(menu.Background().size(), QSize(320, 240));
    EXPECT_EQ(menu.Background().pixel(160, 120), qRgb(255, 0, 255));

    // Delivered pictures stay while the next ones are asked for; a slot with
    // no album takes none.
    menu.SetPicture(1, Filled(50, 40, kYellow));
    menu.SetPicture(5, Filled(50, 40, kYellow));
    menu.SetBackground(Filled(320, 240, kWhite));
    source.requests.clear();
    RebuildMenu(project, menu);
    EXPECT_EQ(source.requests, expected);
    EXPECT_EQ(menu.GetCount(), 3);
    EXPECT_TRUE(menu.Thumbnail(5).isNull());
    EXPECT_EQ(menu.Thumbnail(1).pixel(25, 20), kYellow);
    EXPECT_EQ(menu.Background().pixel(160, 120), kWhite);
}

TEST_F(MenuPicturesTest, RebuildAfterSwitchingToPalHalvesTheKeptPositions) {
    project.Format = VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard);
    RebuildMenu(project, menu);
    EXPECT_EQ(menu.Bounds, QRect(0, 0, 360, 270));
    EXPECT_EQ(menu.Background().size(), QSize(360, 270));
    EXPECT_EQ(menu.ButtonX(0), 113 / 2);
    EXPECT_EQ(menu.ButtonY(0), 65 / 2);
}

TEST_F(MenuPicturesTest, SideFileGivesTheBackgroundItsRecordAndHalvedTexts) {
    TAdjust adjust;
    adjust.Texts[0].Caption = "MMMM";
    adjust.Texts[0].X = 200;
    adjust.Texts[0].Y = 200;
    adjust.Texts[0].FSize = 40;
    adjust.Texts[0].FColor = 0x00FFFF00; // cyan
    ASSERT_TRUE(WriteSideFile(adjust, project.MenuImage));
    RebuildMenu(project, menu);
    EXPECT_EQ(project.MenuAdjust.Texts[0].Caption, "MMMM");
    const QImage& background = menu.Background();
    int cyan = 0;
    for (int y = 100; y < 140; ++y)
        for (int x = 100; x < 170; ++x)
            cyan += qBlue(background.pixel(x, y)) > 200 && qGreen(background.pixel(x, y)) > 200;
    EXPECT_GT(cyan, 50);
    EXPECT_EQ(background.pixel(95, 95), kRed);
}

TEST_F(MenuPicturesTest, BadSideFileValueKeepsWhatWasReadBeforeItAndIsReported) {
    QFile side(SideFilePath(project.MenuImage));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    side.write("[Adjust]\nRotate=0\nFlip=1\nBrightness=25\nContrast=oops\nGamma=12\n");
    side.close();
    project.MenuAdjust.Gamma = 30;
    QString error;
    RebuildMenu(project, menu, &error);
    EXPECT_EQ(project.MenuAdjust.Flip, 1);
    EXPECT_EQ(project.MenuAdjust.Brightness, 25);
    EXPECT_EQ(project.MenuAdjust.Gamma, 30); // after the bad value: not read
    EXPECT_TRUE(error.contains("Contrast")) << error.toStdString();
    EXPECT_TRUE(error.contains("back.ini")) << error.toStdString();
}

TEST_F(MenuPicturesTest, MenuFrameHasWhiteFramedButtonsOverTheTextsAndLargeCaptions) {
    project.Albums[2].SetSlides({});
    project.MenuAdjust.Texts[0].Caption = "HIDDEN";
    project.MenuAdjust.Texts[0].X = 113;
    project.MenuAdjust.Texts[0].Y = 65;
    project.Albums[0].ThumbFont.Size = 10;
    project.Albums[0].ThumbFont.Color = 0x00FF0000; // blue caption
    project.Albums[0].ThumbText = "WWWW";
    const QImage frame = ComposeMenuFrame(project);
    ASSERT_EQ(frame.size(), QSize(640, 480));
    EXPECT_EQ(frame.pixel(5, 240), qRgb(255, 0, 255)); // margin 20: background colour at the sides
    EXPECT_EQ(frame.pixel(320, 240), kRed);
    struct Case {
        int x, y;
        QRgb expected;
    };
    // Album 1 at (113, 65), 100 x 80.
    const Case cases[] = {{108, 60, kWhite},  {112, 64, kWhite},  {113, 65, kGreen}, {212, 144, kGreen},
                          {213, 145, kWhite}, {217, 149, kWhite}, {218, 150, kRed},  {107, 100, kRed}};
    for (const Case& c : cases)
        EXPECT_EQ(frame.pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
    for (int y = 65; y < 145; ++y)
        for (int x = 113; x < 213; ++x)
            ASSERT_EQ(frame.pixel(x, y), kGreen) << "menu text shows through at " << x << "," << y;

    int left = 640, right = -1, top = 480;
    for (int y = 150; y < 200; ++y)
        for (int x = 60; x < 260; ++x)
            if (qBlue(frame.pixel(x, y)) > 200 && qRed(frame.pixel(x, y)) < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
    ASSERT_GE(right, 0) << "no caption";
    EXPECT_GE(top, 65 + 80 + 10);
    EXPECT_NEAR((left + right) / 2.0, 163.0, 2.0);
    EXPECT_GT(right - left, 60); // 20 points: four W are far wider than at 10
}

// A new button's caption reads on any background: light, bold, large enough
// for a television, with a black shadow, in the menu control and in the menu
// video alike. A dark caption (a project's own choice) gets no shadow.
TEST_F(MenuPicturesTest, TheStartCaptionIsLightWithADarkShadow) {
    const TFontDesc start = TSlideLists::StartCaptionFont();
    EXPECT_EQ(project.Albums[0].ThumbFont, start);
    EXPECT_GE(start.Size, 10);
    // Near-white and black pixels in the caption band under album 1's button
    // (113, 65, 100 x 80 on the frame) over the red background, short of
    // album 2's caption.
    const auto inks = [](const QImage& picture, QRect band) {
        int light = 0, dark = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) {
                const QColor color = picture.pixelColor(x, y);
                light += color.red() > 230 && color.green() > 230 && color.blue() > 230;
                dark += color.red() < 30 && color.green() < 30 && color.blue() < 30;
            }
        return std::pair{light, dark};
    };
    project.Albums[2].SetSlides({});
    RebuildMenu(project, menu);
    const auto [menuLight, menuDark] = inks(menu.Composite(), QRect(30, 73, 95, 30));
    EXPECT_GT(menuLight, 20);
    EXPECT_GT(menuDark, 20);
    const QImage frame = ComposeMenuFrame(project);
    const auto [frameLight, frameDark] = inks(frame, QRect(60, 150, 190, 60));
    EXPECT_GT(frameLight, 80);
    EXPECT_GT(frameDark, 80);

    project.Albums[0].ThumbFont.Color = 0x00FF0000; // blue: no shadow
    EXPECT_EQ(inks(ComposeMenuFrame(project), QRect(60, 150, 190, 60)).second, 0);
}

TEST_F(MenuPicturesTest, MenuFrameWithoutBackgroundPictureIsBlackUnderTheButtons) {
    project.MenuImage = dir.filePath("none.png");
    const QImage frame = ComposeMenuFrame(project);
    ASSERT_EQ(frame.size(), QSize(640, 480));
    EXPECT_EQ(frame.pixel(320, 20), kBlack);
    EXPECT_EQ(frame.pixel(120, 70), kGreen);
    EXPECT_EQ(frame.pixel(430, 70), kBlack); // album 3's missing photo
    EXPECT_EQ(frame.pixel(424, 63), kWhite);
}
// Buttons a project file edited by hand puts at the ends of the integer range
// are brought within bounds at load: the menu frame, the highlight picture and
// the subpicture description are computed without overflow (the sanitizer
// build reports one), and the description stays on the picture.
TEST_F(MenuPicturesTest, ExtremeButtonPositionsFromAProjectFileAreBoundedAtLoad) {
    const QString path = dir.filePath("extreme.ids");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Slides]\nCount=2\n[Slides0]\nCount=1\nPhoto0=" + dir.filePath("green.png").toUtf8() +
               "\nThumbX=2147483647\nThumbY=-2147483648\nThumbW=2147483647\nThumbH=2147483647\n"
               "[Slides1]\nCount=1\nPhoto0=" +
               dir.filePath("blue.png").toUtf8() +
               "\nThumbX=-2147483648\nThumbY=2147483600\nThumbW=-7\nThumbH=5\n");
    file.close();
    TProject loaded;
    QString error;
    ASSERT_TRUE(ProjectFile::Load(loaded, path, &error)) << error.toStdString();
    const TSlideLists& first = loaded.Albums[0];
    EXPECT_EQ(first.ThumbX, TSlideLists::kFarthestButtonPosition);
    EXPECT_EQ(first.ThumbY, -TSlideLists::kFarthestButtonPosition);
    EXPECT_EQ(first.ThumbW, TSlideLists::kLargestButtonSize);
    EXPECT_EQ(loaded.Albums[1].ThumbW, 0);

    const QImage frame = ComposeMenuFrame(loaded);
    EXPECT_EQ(frame.size(), QSize(640, 480));
    const QString description =
        AuthoringTexts::SubpictureDescription(AuthoringTexts::LayoutOf(loaded), dir.filePath("menu.png"));
    QRegularExpressionMatchIterator numbers =
        QRegularExpression(R"re((x0|y0|x1|y1)="(-?\d+)")re").globalMatch(description);
    int found = 0;
    while (numbers.hasNext()) {
        const QRegularExpressionMatch match = numbers.next();
        const int value = match.captured(2).toInt();
        EXPECT_GE(value, 0) << description.toStdString();
        EXPECT_LE(value, match.captured(1).startsWith('x') ? 720 : 480) << description.toStdString();
        ++found;
    }
    EXPECT_EQ(found, 8);
}
} // namespace
