// The "Edit Menu" page without widgets: the menu editor over a real project,
// menu control and thumbnail service, with a menu picture folder of its own.
#include "workflow/MenuEditor.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
#include "production/MenuPictures.h"
#include "production/TDVDMenu.h"
#include "render/Adjustments.h"
#include "support/FlatPhoto.h"
#include "support/PostQueue.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Reads a whole file so tests can compare copies byte for byte; a file that cannot be opened reads
// as an empty array.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The editor works on a real project, menu control and thumbnail service; a scripted prompter
// stands in for file dialogs and message boxes, and a post queue holds the work posted back to the
// caller.
class MenuEditorTest : public ::testing::Test {
protected:
    // The folder must exist before the editor is built on its path.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        editor = std::make_unique<MenuEditor>(project, menu, prompter, queue.Poster(), folder.path(),
                                              env.File("thumbnails"));
        // Records every row the editor asks the page to select, in order.
        editor->OnSelectPicture = [this](int row) { selected.push_back(row); };
    }

    // Writes a 64 x 48 picture of one colour into the menu picture folder.
    QString MenuPicture(const QString& name, QColor color) {
        return WriteFlatPhoto(folder.filePath(name), {64, 48}, color);
    }
    // Three pictures in the folder, the list loaded and `background` chosen.
    void ThreePictures(int background) {
        MenuPicture("01.jpg", Qt::red);
        MenuPicture("02.jpg", Qt::green);
        MenuPicture("03.jpg", Qt::blue);
        editor->LoadPictures();
        editor->ChooseBackground(background);
    }
    // Empty (null) until the thumbnail service has delivered that row's picture through the queue.
    QImage Thumbnail(int row) {
        MenuPictureListModel& list = editor->Pictures();
        return list.data(list.index(row), Qt::DecorationRole).value<QImage>();
    }
    // Runs posted work until every listed row has a thumbnail, failing after 20 seconds.
    void SettleThumbnails() {
        ASSERT_TRUE(queue.DrainUntil(
            [&] {
                for (int row = 0; row < editor->Pictures().rowCount(); ++row)
                    if (Thumbnail(row).isNull()) return false;
                return true;
            },
            20s));
    }
    // Two albums of one photo each, their captions, the menu built from them.
    void TwoAlbums() {
        // Both albums use the same photo; laying out the buttons before rebuilding gives the
        // control one button per album.
        const QString photo = WriteFlatPhoto(env.File("photo.png"), {64, 48}, Qt::yellow);
        for (int album = 0; album < 2; ++album) {
            TSlideLists& slides = project.Albums[album];
            ASSERT_TRUE(slides.AddPhoto(photo, 0));
            slides.ThumbText = QString("Album %1").arg(album + 1);
        }
        project.LayOutMenuButtons();
        RebuildMenu(project, menu);
    }

    // Declared before `folder`, so it already exists when `folder` is initialised from it.
    TempEnvironment env;
    QDir folder{env.File("menuback")};
    TProject project;
    TDVDMenu menu;
    ScriptedPrompter prompter;
    PostQueue queue;
    // Declared after the project, menu, prompter and queue, so it is destroyed before any of them.
    std::unique_ptr<MenuEditor> editor;
    std::vector<int> selected;
};

// Names are "00" followed by a counter, so after 009.jpg comes 0010.jpg, not 010.jpg; the first
// free counter wins, whether it is a gap or the next one.
TEST(MenuEditorNames, FirstFreeNameSkipsPicturesAndSideFiles) {
    struct Case {
        QStringList present;
        QString expected;
    };
    QStringList firstNine;
    for (int n = 1; n <= 9; ++n)
        firstNine.append(QString("00%1.jpg").arg(n));
    const Case cases[] = {
        {{}, "001.jpg"},
        {{"002.jpg"}, "001.jpg"},
        {{"001.jpg", "002.jpg"}, "003.jpg"},
        {firstNine, "0010.jpg"},
        {firstNine + QStringList{"0010.jpg"}, "0011.jpg"},
        // A deleted picture's side file stays; its name is not handed out again.
        {{"001.ini"}, "002.jpg"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder, so earlier cases leave nothing behind.
        TempEnvironment env;
        QDir dir(env.Path());
        for (const QString& name : c.present) {
            // Empty files are enough, because only their names are checked.
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(MenuEditor::FirstFreeName(dir.path()), c.expected) << c.present.join(",").toStdString();
    }
}

// Nine pictures 001 to 009 fill the counters, so the copy must land at 0010.jpg.
TEST_F(MenuEditorTest, AddPictureCopiesByteForByteUnderTheNextFreeNameAndSelectsIt) {
    for (int n = 1; n <= 9; ++n)
        MenuPicture(QString("00%1.jpg").arg(n), Qt::gray);
    // Checked later to show that adding leaves the existing pictures untouched.
    const QByteArray firstBefore = Bytes(folder.filePath("001.jpg"));
    editor->LoadPictures();
    editor->ChooseBackground(0);
    // Whatever its own format, the copy is named .jpg and keeps its bytes.
    const QString source = WriteFlatPhoto(env.File("new picture.png"), {80, 60}, Qt::magenta);
    // The prompter answers the editor's file dialog with this path.
    prompter.Script({source});

    editor->AddPicture();

    const QString copy = folder.filePath("0010.jpg");
    EXPECT_EQ(Bytes(copy), Bytes(source));
    EXPECT_EQ(Bytes(folder.filePath("001.jpg")), firstBefore);
    ASSERT_EQ(editor->Pictures().rowCount(), 10);
    EXPECT_EQ(editor->Pictures().Path(9), copy);
    // One request to select the new last row (9) and no other.
    EXPECT_EQ(selected, std::vector<int>{9});
    // The copy does not become the background by itself.
    EXPECT_EQ(project.MenuImage, folder.filePath("001.jpg"));
    SettleThumbnails();
    // The thumbnail is made from the copy, which is magenta.
    EXPECT_EQ(Thumbnail(9).pixelColor(Thumbnail(9).rect().center()), QColor(Qt::magenta));
    EXPECT_TRUE(prompter.Messages().isEmpty());
}

TEST_F(MenuEditorTest, APictureThatCannotBeCopiedIsReportedAndNotListed) {
    MenuPicture("01.jpg", Qt::red);
    editor->LoadPictures();
    // This file is never written, so the copy fails.
    prompter.Script({env.File("gone.jpg")});

    editor->AddPicture();

    EXPECT_EQ(prompter.Messages(), QStringList{"Can't copy \"gone.jpg\" into the menu pictures."});
    EXPECT_EQ(editor->Pictures().rowCount(), 1);
    // With only 01.jpg present the first free name is 001.jpg; a failed copy leaves nothing under
    // it.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("001.jpg")));
    EXPECT_TRUE(selected.empty());
}

TEST_F(MenuEditorTest, DeletingAPictureFollowsTheNeighbourRule) {
    struct Case {
        int background;
        int deleted;
        QString newBackground;
        int selectedAfter;
    };
    const Case cases[] = {
        {2, 2, "02.jpg", 1}, // the background is last: the one before it
        {0, 0, "02.jpg", 0}, // the background is first: the one after it
        {1, 1, "03.jpg", 1},
        {0, 2, "01.jpg", 1}, // not the background: it stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        // Clears what the previous case left, so each case starts from three pictures.
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
        selected.clear();
        ThreePictures(c.background);
        const QString deleted = editor->Pictures().Path(c.deleted);
        // A side file for the deleted picture, to show that deleting keeps it.
        WriteSideFile(TAdjust(), deleted);

        editor->DeletePicture(c.deleted);

        EXPECT_EQ(QFileInfo(project.MenuImage).fileName(), c.newBackground);
        EXPECT_FALSE(QFileInfo::exists(deleted));
        EXPECT_TRUE(QFileInfo::exists(SideFilePath(deleted))); // the side file stays
        EXPECT_EQ(editor->Pictures().rowCount(), 2);
        EXPECT_EQ(editor->Pictures().RowOf(deleted), -1);
        // The selection stays at the deleted row's index, or moves to the new last row when the
        // last was deleted: deleting row 2 of three selects row 1, deleting row 0 selects row 0.
        EXPECT_EQ(selected, std::vector<int>{c.selectedAfter});
        // The control shows the new background.
        const QColor shown = menu.Background().pixelColor(menu.Background().rect().center());
        const QColor expected = c.newBackground == "01.jpg"   ? Qt::red
                                : c.newBackground == "02.jpg" ? Qt::green
                                                              : Qt::blue;
        // Compared with a tolerance of 8 per channel rather than exactly.
        EXPECT_NEAR(shown.red(), expected.red(), 8);
        EXPECT_NEAR(shown.green(), expected.green(), 8);
        EXPECT_NEAR(shown.blue(), expected.blue(), 8);
    }
    EXPECT_TRUE(prompter.Messages().isEmpty());
}

TEST_F(MenuEditorTest, TheLastPictureIsKeptAndNoSelectionDeletesNothing) {
    MenuPicture("01.jpg", Qt::red);
    editor->LoadPictures();
    editor->ChooseBackground(0);

    // -1 means no row is selected: nothing is deleted and nothing is reported.
    editor->DeletePicture(-1);
    EXPECT_TRUE(prompter.Messages().isEmpty());
    // The only picture, which is also the background.
    editor->DeletePicture(0);

    EXPECT_EQ(prompter.Messages(),
              QStringList{"The menu needs a background picture: the last one cannot be deleted."});
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("01.jpg")));
    EXPECT_EQ(editor->Pictures().rowCount(), 1);
    EXPECT_EQ(project.MenuImage, folder.filePath("01.jpg"));
}

TEST_F(MenuEditorTest, TheListShowsEachPictureWithItsSideFile) {
    // Both pictures are the same grey, so only the side file can make them differ.
    MenuPicture("01.jpg", QColor(100, 100, 100));
    MenuPicture("02.jpg", QColor(100, 100, 100));
    TAdjust brighter;
    brighter.Brightness = 60;
    ASSERT_TRUE(WriteSideFile(brighter, folder.filePath("02.jpg")));

    editor->LoadPictures();
    SettleThumbnails();

    // Two rows for three files in the folder.
    EXPECT_EQ(editor->Pictures().rowCount(), 2); // the side file is no picture
    // The 64 x 48 picture scaled to 80 high: 64 * 80 / 48 = 106.7, rounded to 107.
    EXPECT_EQ(Thumbnail(0).size(), QSize(107, 80));
    const QPoint centre = Thumbnail(0).rect().center();
    // The brightness of 60 from the side file must raise the centre's red by more than 20.
    EXPECT_GT(Thumbnail(1).pixelColor(centre).red(), Thumbnail(0).pixelColor(centre).red() + 20);
}

TEST_F(MenuEditorTest, TextsAndAdjustmentsGoToTheSideFileAndAreRedrawn) {
    ThreePictures(1);
    TwoAlbums();
    SettleThumbnails();
    // Kept to detect the redraws after the texts change.
    const QImage plainEntry = Thumbnail(1);
    const QImage plainBackground = menu.Background();

    TAdjust withText = project.MenuAdjust;
    withText.Texts[0].Caption = "Summer";
    withText.Texts[0].X = 100;
    withText.Texts[0].Y = 100;
    withText.Texts[0].FSize = 40;
    // Asked for first, as the texts dialog would do before it stores anything.
    editor->TextsPicture();
    editor->StoreTexts(withText);

    TAdjust stored;
    ASSERT_TRUE(ReadSideFile(stored, folder.filePath("02.jpg")));
    EXPECT_EQ(stored.Texts[0].Caption, "Summer");
    // Both the plain background and the composite with the buttons are redrawn at once.
    EXPECT_NE(menu.Background(), plainBackground);
    EXPECT_NE(menu.Composite(), plainBackground);
    // The list's thumbnail is redrawn later, through the thumbnail service.
    ASSERT_TRUE(queue.DrainUntil([&] { return Thumbnail(1) != plainEntry; }, 20s));

    const QImage withTextEntry = Thumbnail(1);
    const QColor before = menu.Background().pixelColor(5, 5);
    // Loads the stored texts into the project's adjustments, so the dialog starts from them.
    editor->PrepareAdjustments();
    EXPECT_EQ(project.MenuAdjust.Texts[0].Caption, "Summer");
    TAdjust adjusted = project.MenuAdjust; // what the adjust dialog gives on OK
    adjusted.Brightness = 50;
    editor->StoreAdjustments(adjusted);

    ASSERT_TRUE(ReadSideFile(stored, folder.filePath("02.jpg")));
    EXPECT_EQ(stored.Brightness, 50);
    EXPECT_EQ(stored.Texts[0].Caption, "Summer"); // the texts stay
    // Brightness 50 must lift the red of a background pixel by more than 20.
    EXPECT_GT(menu.Background().pixelColor(5, 5).red(), before.red() + 20);
    ASSERT_TRUE(queue.DrainUntil([&] { return Thumbnail(1) != withTextEntry; }, 20s));
    // Only the background picture gets a side file.
    EXPECT_FALSE(QFileInfo::exists(SideFilePath(folder.filePath("01.jpg"))));
    EXPECT_TRUE(prompter.Messages().isEmpty());
}

// The menu title belongs to the background's side file: another background
// without texts of its own takes the title over; one with texts keeps them.
TEST_F(MenuEditorTest, AnotherBackgroundWithoutTextsKeepsTheMenuTitle) {
    ThreePictures(0);
    TwoAlbums();
    TAdjust titled = project.MenuAdjust;
    titled.Texts[0].Caption = "Our Summer";
    titled.Texts[0].FSize = 30;
    editor->StoreTexts(titled);
    TAdjust ownTexts;
    ownTexts.Texts[0].Caption = "Third's own";
    // The third picture has a side file with its own texts before it becomes the background.
    ASSERT_TRUE(WriteSideFile(ownTexts, folder.filePath("03.jpg")));

    // 02.jpg has no side file, so choosing it writes the current title, with its font size, into a
    // new one.
    editor->ChooseBackground(1);
    TAdjust stored;
    ASSERT_TRUE(ReadSideFile(stored, folder.filePath("02.jpg")));
    EXPECT_EQ(stored.Texts[0].Caption, "Our Summer");
    EXPECT_EQ(stored.Texts[0].FSize, 30);
    EXPECT_EQ(project.MenuAdjust.Texts[0].Caption, "Our Summer");

    // A background with texts of its own keeps them instead of taking the title over.
    editor->ChooseBackground(2);
    EXPECT_EQ(project.MenuAdjust.Texts[0].Caption, "Third's own");
    ASSERT_TRUE(ReadSideFile(stored, folder.filePath("03.jpg")));
    EXPECT_EQ(stored.Texts[0].Caption, "Third's own");
    EXPECT_TRUE(prompter.Messages().isEmpty());
}

TEST_F(MenuEditorTest, TheTextsPictureIsTheBackgroundAtFrameSizeWithoutItsTexts) {
    ThreePictures(0);
    TAdjust withText;
    withText.Texts[0].Caption = "Summer";
    withText.Texts[0].X = 0;
    withText.Texts[0].Y = 0;
    // A caption of size 200 at the origin would cover a corner if it were drawn into the picture.
    withText.Texts[0].FSize = 200;
    ASSERT_TRUE(WriteSideFile(withText, project.MenuImage));

    const QImage picture = editor->TextsPicture();

    // The picture comes at the frame size of the project's format, not at the picture's own 64 x
    // 48.
    EXPECT_EQ(picture.size(), QSize(640, 480));
    EXPECT_EQ(project.MenuAdjust.Texts[0].Caption, "Summer"); // read from the side file
    // Margin 0: the red picture fills the frame edge to edge.
    for (const QPoint corner : {QPoint(1, 1), QPoint(638, 478)}) {
        EXPECT_GT(picture.pixelColor(corner).red(), 240);
        EXPECT_LT(picture.pixelColor(corner).green(), 16);
    }
    // The texts are the dialog's to draw, not the picture's.
    ASSERT_TRUE(WriteSideFile(TAdjust(), project.MenuImage));
    EXPECT_EQ(editor->TextsPicture(), picture);
}

TEST_F(MenuEditorTest, ResetRestoresTheLayoutAndTheAlbumsCaptions) {
    ThreePictures(0);
    TwoAlbums();
    // Button 2 has index 1; its laid-out place is remembered to compare after the reset.
    const int defaultX = menu.ButtonX(1);
    const int defaultY = menu.ButtonY(1);
    // The user drags button 2 and edits its caption on the page.
    const int grabX = defaultX + 10;
    const int grabY = defaultY + 10;
    // Pressing 10 pixels inside the button and moving by (40, 30) with the button down drags it.
    menu.MouseMove(grabX, grabY, true);
    menu.MouseMove(grabX + 40, grabY + 30, true);
    menu.SetCaption(1, "Edited");
    ASSERT_NE(menu.ButtonX(1), defaultX);
    // Positions stored earlier in the albums are laid out again too.
    project.Albums[1].ThumbX = 2;

    editor->ResetLayout();

    EXPECT_EQ(menu.ButtonX(1), defaultX);
    EXPECT_EQ(menu.ButtonY(1), defaultY);
    // The album keeps twice the control's coordinate.
    EXPECT_EQ(project.Albums[1].ThumbX, 2 * defaultX);
    // The caption typed on the page is replaced by the album's own caption.
    EXPECT_EQ(menu.Caption(1), "Album 2");
    EXPECT_EQ(menu.GetCount(), 2);
}

} // namespace
