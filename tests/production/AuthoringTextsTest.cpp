/*
 * Checks the texts and the picture that AuthoringTexts produces for DVD authoring, by comparing
 * them with fixed strings, pixel values and worked numbers. A MenuLayout holds the menu frame's
 * size, the DVD picture's size and the buttons; SubpictureDescription scales each button into DVD
 * pixels and clamps it to the picture, and HighlightPicture draws the matching rings.
 * AuthoringDescription, ChapterTimes and MenuFrameCount turn albums, frame counts and lengths into
 * the authoring description, its chapter lists and frame totals. VolumeLabel from DvdStages is
 * checked here as well.
 */
#include "production/AuthoringTexts.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
#include "production/DvdStages.h"
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using Layout = AuthoringTexts::MenuLayout;

// A 640 x 480 menu frame on a 720 x 480 DVD picture, so x grows by 720 / 640 and y is unchanged.
Layout NtscLayout(std::vector<AuthoringTexts::Button> buttons) {
    return Layout{640, 480, 720, 480, std::move(buttons)};
}

// The numbers of every button element, in order.
std::vector<std::array<int, 4>> ButtonNumbers(const QString& description) {
    // Static, so the pattern is compiled only once; each number may carry a minus sign, so a
    // coordinate left below zero still matches and fails the comparison instead of vanishing from
    // the result.
    static const QRegularExpression button(
        R"re(<button x0="(-?\d+)" y0="(-?\d+)" x1="(-?\d+)" y1="(-?\d+)"/>)re");
    std::vector<std::array<int, 4>> result;
    // globalMatch walks the text from the start, so index i in the result is the i-th button
    // element written.
    for (const auto& match : button.globalMatch(description))
        result.push_back({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                          match.captured(4).toInt()});
    return result;
}

TEST(SubpictureDescriptionTest, OneButtonIsTheWholeLine) {
    const QString text =
        AuthoringTexts::SubpictureDescription(NtscLayout({{113, 65, 100, 80}}), "/tmp/work dir/menu.png");
    // 108 (113 less a 5-pixel margin) times 720 / 640 is 121.5 and is written as 121; y needs no
    // scaling, so 65 less 5 gives 60.
    EXPECT_EQ(text, R"(<subpictures><stream><spu start="00:00:00.0" end="00:00:00.0" )"
                    R"(highlight="/tmp/work dir/menu.png" select="/tmp/work dir/menu.png" )"
                    R"(transparent="020202" force="yes" autoorder="rows">)"
                    R"(<button x0="121" y0="60" x1="243" y1="150"/></spu></stream></subpictures>)");
}

TEST(SubpictureDescriptionTest, NineAlbumsGiveNineButtonsInAlbumOrder) {
    TProject project;
    for (TSlideLists& album : project.Albums)
        album.AddPhoto("photo.jpg", 0);
    const auto buttons =
        ButtonNumbers(AuthoringTexts::SubpictureDescription(AuthoringTexts::LayoutOf(project), "p"));
    // With a photo in every album, the layout gives nine buttons in a 3 x 3 grid: button i lies in
    // column i % 3 and row i / 3.
    ASSERT_EQ(buttons.size(), 9u);
    const int columns[3] = {121, 298, 473}; // 108, 265, 421 scaled by 720 / 640
    const int rows[3] = {60, 205, 350};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(buttons[i][0], columns[i % 3]) << i;
        EXPECT_EQ(buttons[i][1], rows[i / 3]) << i;
    }
}

TEST(SubpictureDescriptionTest, ScalesPalVerticallyAndEndsButtonsAtThePictureEdges) {
    // A 720 x 540 frame on a 720 x 576 picture: only y is scaled, by 576 / 540. The second button
    // sticks out past the left edge and the bottom.
    const Layout pal{720, 540, 720, 576, {{140, 75, 100, 80}, {-20, 500, 100, 80}}};
    const auto buttons = ButtonNumbers(AuthoringTexts::SubpictureDescription(pal, "p"));
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0], (std::array<int, 4>{135, 74, 245, 169})); // 70 * 576 / 540 = 74.67
    // -25, 528, 85, 623 by the formula: spumux refuses coordinates off the picture.
    EXPECT_EQ(buttons[1], (std::array<int, 4>{0, 528, 85, 576}));
}

// A button over the menu's edges (dragged in an older version, or a project
// edited by hand) is authored where the menu video draws it, wholly inside;
// one that a layout still puts off the picture keeps an area of 8 pixels
// instead of one of zero size, which no remote could reach.
TEST(SubpictureDescriptionTest, NoButtonIsAuthoredOffThePictureOrOfZeroSize) {
    TProject project;
    for (int i = 0; i < 3; ++i)
        project.Albums[i].AddPhoto("photo.jpg", 0);
    // These thumbs lie far off the 640 x 480 frame; LayoutOf moves them to where the menu video
    // draws them, as the comments on the expectations below say.
    project.Albums[0].ThumbX = -400;
    project.Albums[0].ThumbY = 900;
    project.Albums[1].ThumbX = 5000;
    project.Albums[1].ThumbY = -7;
    const auto inside =
        ButtonNumbers(AuthoringTexts::SubpictureDescription(AuthoringTexts::LayoutOf(project), "p"));
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside[0], (std::array<int, 4>{0, 395, 117, 480})); // placed at 0, 400 of 640 x 480
    EXPECT_EQ(inside[1], (std::array<int, 4>{601, 0, 720, 85}));  // placed at 540, 0
    EXPECT_EQ(inside[2][0], 473);                                 // the third stays where it was

    // A layout passed in directly is not moved, so these buttons reach the clamping: one past the
    // bottom right, one before the top left and one of size zero.
    const auto cut = ButtonNumbers(AuthoringTexts::SubpictureDescription(
        NtscLayout({{900, 600, 100, 80}, {-300, -300, 100, 80}, {320, 200, 0, 0}}), "p"));
    ASSERT_EQ(cut.size(), 3u);
    // Wholly past the bottom right, the button keeps the last 8 x 8 pixels of the picture.
    EXPECT_EQ(cut[0], (std::array<int, 4>{712, 472, 720, 480}));
    // Wholly before the top left, it keeps the first 8 x 8 pixels.
    EXPECT_EQ(cut[1], (std::array<int, 4>{0, 0, 8, 8}));
    EXPECT_EQ(cut[2], (std::array<int, 4>{354, 195, 364, 205})); // a size of 0 still gets its ring
}

TEST(SubpictureDescriptionTest, EscapesThePathForTheAttribute) {
    // An empty button list still gives an spu element; the &, the quotes and the < in the path
    // come out as entities inside the attribute.
    const QString text = AuthoringTexts::SubpictureDescription(NtscLayout({}), R"(/a&b/"q"<.png)");
    EXPECT_TRUE(text.contains(R"(highlight="/a&amp;b/&quot;q&quot;&lt;.png")")) << text.toStdString();
}

TEST(HighlightPictureTest, YellowRingAroundTransparentInsideOnBlack) {
    const QImage picture = AuthoringTexts::HighlightPicture(NtscLayout({{113, 65, 100, 80}}));
    ASSERT_EQ(picture.size(), QSize(720, 480));
    // The inside colour 2, 2, 2 is the one the subpicture description calls transparent (020202),
    // so only the yellow ring shows over the menu.
    const QRgb black = qRgb(0, 0, 0), yellow = qRgb(255, 255, 0), inside = qRgb(2, 2, 2);
    struct Case {
        int x, y;
        QRgb expected;
    };
    // Ring 121..244 x 60..149 (from 108..218 and 60..150), inside 127..238 x 65..144.
    const Case cases[] = {{120, 100, black},  {121, 100, yellow}, {126, 100, yellow}, {127, 100, inside},
                          {238, 100, inside}, {239, 100, yellow}, {244, 100, yellow}, {245, 100, black},
                          {150, 59, black},   {150, 60, yellow},  {150, 65, inside},  {150, 144, inside},
                          {150, 145, yellow}, {150, 149, yellow}, {150, 150, black}};
    // Each case lies one pixel on either side of a boundary: the ring is 6 pixels wide (121..126
    // and 239..244) and 5 pixels tall (60..64 and 145..149).
    for (const Case& c : cases)
        EXPECT_EQ(picture.pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(HighlightPictureTest, SavedPngHoldsExactlyTheThreeColours) {
    QTemporaryDir dir;
    const QString path = dir.filePath("menu.png");
    // A PAL layout with one button partly off the top left, so the saved picture includes a
    // clipped ring.
    const Layout layout{720, 540, 720, 576, {{140, 75, 100, 80}, {310, 75, 100, 80}, {-30, -30, 100, 80}}};
    ASSERT_TRUE(AuthoringTexts::WriteHighlightPicture(layout, path));
    const QImage loaded(path);
    ASSERT_EQ(loaded.size(), QSize(720, 576));
    // The PNG must hold these three colours and no others; the tools test checks that spumux
    // reports the same count.
    QSet<QRgb> colours;
    for (int y = 0; y < loaded.height(); ++y)
        for (int x = 0; x < loaded.width(); ++x)
            colours.insert(loaded.pixel(x, y));
    EXPECT_EQ(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 0), qRgb(2, 2, 2)}));
    // The missing folder is not made, so saving fails and the call returns false.
    EXPECT_FALSE(AuthoringTexts::WriteHighlightPicture(layout, dir.filePath("missing/menu.png")));
}

// Each length is rounded to whole seconds with halves going to the even neighbour, then multiplied
// by the rate: 10.4 and 20.5 become 10 and 20, giving 30 s, which is 900 frames at 30 and 750 at
// 25.
TEST(MenuFrameCountTest, RoundsEachLengthHalvesToEven) {
    struct Case {
        std::vector<double> lengths;
        int frameRate;
        int64_t expected;
    };
    // 0.5, 1.5 and 2.5 round to 0, 2 and 2, giving 4; 3.5000001 is just over a half, so it rounds
    // to 4 and gives 120 frames; an empty list gives 0, and so do a negative length and NaN.
    const Case cases[] = {
        {{10.4, 20.5}, 30, 900},
        {{10.4, 20.5}, 25, 750},
        {{0.5, 1.5, 2.5}, 1, 4},
        {{3.5000001}, 30, 120},
        {{}, 30, 0},
        {{-4.0, std::nan("")}, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AuthoringTexts::MenuFrameCount(c.lengths, c.frameRate), c.expected);
}

TEST(AuthoringDescriptionTest, OneTitleIsTheWholeLine) {
    // The default VideoFormat is NTSC 4:3 at 720 x 480; with no chapter list, the one title gets a
    // single chapter at its start.
    const QString text = AuthoringTexts::AuthoringDescription("/out/DVD 1", "/work/menu.mpg",
                                                              {"/work/album0.mpg"}, VideoFormat());
    // The menu pgc pauses 5 seconds on its still and then jumps back to its own first cell; each
    // title ends with a call back to the menu.
    EXPECT_EQ(text,
              R"(<dvdauthor dest="/out/DVD 1"><vmgm></vmgm><titleset><menus><pgc>)"
              R"(<vob file="/work/menu.mpg" pause="5"/><button>jump title 1; </button>)"
              R"(<post>jump cell 1;</post></pgc></menus><titles>)"
              R"(<video format="NTSC" aspect="4:3" resolution="720x480"/>)"
              R"(<pgc><vob file="/work/album0.mpg" chapters="00:00:00.00" /><post>call menu;</post></pgc>)"
              R"(</titles></titleset></dvdauthor>)");
}

TEST(AuthoringDescriptionTest, ThreeAlbumsInOrderAndFormatChangesOnlyTheVideoElement) {
    TProject project;
    // The work folder gives the title file names, /w/album0.mpg and so on.
    project.SetWorkFolder("/w");
    for (int i = 0; i < 3; ++i)
        project.Albums[i].AddPhoto("photo.jpg", 0);
    // Album 3 is left empty; album 4 after it gets no button and no title.
    project.Albums[4].AddPhoto("after a gap.jpg", 0);
    const QString ntsc = AuthoringTexts::AuthoringDescription(project);
    EXPECT_TRUE(ntsc.contains("<button>jump title 1; </button><button>jump title 2; </button>"
                              "<button>jump title 3; </button><post>"));
    EXPECT_FALSE(ntsc.contains("jump title 4"));
    EXPECT_TRUE(
        ntsc.contains(R"(<vob file="/w/album0.mpg" chapters="00:00:00.00" /><post>call menu;</post></pgc>)"
                      R"(<pgc><vob file="/w/album1.mpg")"));
    // Four pgc elements: the menu and three titles.
    EXPECT_EQ(ntsc.count("<pgc>"), 4);

    // Switching to PAL must change only the video element, so after that element is swapped back
    // the two texts are equal.
    project.Format = VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard);
    QString pal = AuthoringTexts::AuthoringDescription(project);
    pal.replace(R"(<video format="PAL" aspect="4:3" resolution="720x576"/>)",
                R"(<video format="NTSC" aspect="4:3" resolution="720x480"/>)");
    EXPECT_EQ(pal, ntsc);
}
} // namespace

// The label is in upper case, without accents, with each run of other characters turned into one
// underscore, with no underscores at either end, and at most 32 characters long; a name with
// nothing usable left gives "DVD".
TEST(VolumeLabel, FollowsTheIsoRulesForADiscName) {
    struct Case {
        QString name;
        QString label;
    };
    const Case cases[] = {
        {"My Slideshow", "MY_SLIDESHOW"},
        {"Été à Paris, 2024!", "ETE_A_PARIS_2024"},
        {"  --holiday--  ", "HOLIDAY"},
        {"a very long name for a disc that goes on and on", "A_VERY_LONG_NAME_FOR_A_DISC_THAT"},
        {"東京", "DVD"},
        {"", "DVD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DvdStages::VolumeLabel(c.name), c.label) << c.name.toStdString();
}

namespace {

TEST(AuthoringDescriptionTest, WidescreenMarksTitlesAndMenuAndChaptersFollowThePhotos) {
    // PAL 16:9: the video element carries widescreen="nopanscan", in the menus as well as in the
    // titles.
    const VideoFormat pal(VideoFormat::System::Pal, VideoFormat::Aspect::Wide);
    const QString text = AuthoringTexts::AuthoringDescription(
        "/out", "/w/menu.mpg", {"/w/a0.mpg", "/w/a1.mpg"}, pal, {{0, 62, 187}});
    const QString video =
        R"(<video format="PAL" aspect="16:9" widescreen="nopanscan" resolution="720x576"/>)";
    EXPECT_TRUE(text.contains("<menus>" + video + "<pgc>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<titles>" + video + "<pgc>")) << text.toStdString();
    // 62 and 187 frames at 25 per second; a title without a list has one chapter.
    EXPECT_TRUE(text.contains(R"(<vob file="/w/a0.mpg" chapters="00:00:00.00,00:00:02.48,00:00:07.48" />)"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(R"(<vob file="/w/a1.mpg" chapters="00:00:00.00" />)")) << text.toStdString();
}

TEST(AuthoringDescriptionTest, ChapterTimesAreTheNextHundredthAtTheFormatsRate) {
    // The default format is NTSC, so frames are 1001/30000 s long; each time is rounded up to the
    // next hundredth, so 2.5025 becomes 2.51, 135 frames (4.5045 s) become 4.51, and 3599.9964
    // becomes one hour.
    const VideoFormat ntsc;
    // 30000/1001 per second: frame 75 is 2.5025 s, frame 107892 is 3599.9964 s.
    EXPECT_EQ(AuthoringTexts::ChapterTimes({0, 75, 135, 107892}, ntsc),
              "00:00:00.00,00:00:02.51,00:00:04.51,01:00:00.00");
    // The project's albums: a chapter at each photo's start, after the half-second blank.
    TProject project;
    // Three seconds plus two seconds per photo come to 150 frames per photo here; the first
    // chapter stays at frame 0, and each later one starts 15 frames in, after the blank.
    project.SetDurations(3, 2);
    for (int i = 0; i < 3; ++i)
        project.Albums[0].AddPhoto("photo.jpg", 0);
    EXPECT_EQ(AuthoringTexts::AlbumChapterFrames(project, 0), (std::vector<qint64>{0, 15 + 150, 15 + 300}));
}

} // namespace
