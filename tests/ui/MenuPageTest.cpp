// The "Edit Menu" page as real widgets offscreen: the main window with the
// menu control, the picture list, the page commands and the caption dialog.
#include "ui/MenuPage.h"
#include "core/AppPaths.h"
#include "core/VideoFormat.h"
#include "production/MenuPictures.h"
#include "production/TDVDMenu.h"
#include "production/TDovodAZI.h"
#include "render/Adjustments.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "support/SlideEdits.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include "ui/DialogTestSupport.h"
#include "ui/MenuPictureDelegate.h"
#include "ui/TAdjustForm.h"
#include "ui/TAudioForm.h"
#include "ui/TDVDMenuWidget.h"
#include "ui/TForm1.h"
#include "ui/TTextForm.h"
#include "ui/TTextsForm.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/MenuEditor.h"
#include "workflow/MenuPictureFeed.h"
#include "workflow/MenuPictureListModel.h"
#include "workflow/ProjectHistory.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MenuPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two flat pictures in the menu-background folder become the picture list's two rows.
        ASSERT_TRUE(QDir().mkpath(AppPaths::MenuBackFolder()));
        const QDir pictures(AppPaths::MenuBackFolder());
        WriteFlatPhoto(pictures.filePath("01.jpg"), {64, 48}, Qt::darkBlue);
        WriteFlatPhoto(pictures.filePath("02.jpg"), {64, 48}, Qt::darkGreen);
        window = std::make_unique<TForm1>(prompter);
        TDovodAZI& project = window->Production();
        project.MenuImage = pictures.filePath("01.jpg");
        project.BackColor = 0x00FF0000; // blue
        const QString photo = WriteFlatPhoto(env.File("photo.png"), {64, 48}, Qt::yellow);
        for (int album = 0; album < 2; ++album) {
            TSlideLists& slides = project.Albums[album];
            ASSERT_TRUE(slides.AddPhoto(photo, 0));
            slides.ThumbText = QString("Album %1").arg(album + 1);
            // A fixed font and size make the caption dialog's "9" and its Bold toggle predictable.
            slides.ThumbFont.Name = "Liberation Sans";
            slides.ThumbFont.Size = 9;
            slides.ThumbFont.Bold = false; // "Bold" turns it on
        }
        // The two album buttons are placed before the window is shown.
        project.LayOutMenuButtons();
        window->show();
        // Page 2 is the menu page. Showing it starts the thumbnail work for the buttons.
        ASSERT_TRUE(window->Workspace().ShowPage(2));
        // Captured right after ShowPage and before the feed finishes, so this image holds the
        // placeholder the first test checks.
        firstButtonShown = Menu().Thumbnail(0);
        // An empty feed means the real thumbnails have arrived.
        ASSERT_TRUE(WaitUntil([&] { return window->MenuFeed().Pending() == 0; }));
        page = &window->MenuEditing();
        menuWidget = page->MenuWidget();
    }
    void TearDown() override { window.reset(); }

    TDovodAZI& Project() { return window->Production(); }
    TDVDMenu& Menu() { return window->Menu(); }
    template <typename T> T* Control(QWidget* parent, const QString& name) {
        return FindControl<T>(parent, name);
    }
    // Mouse events go straight to the menu widget, in its own coordinates with the matching global
    // point. sendEvent delivers at once, so the next line sees the result.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), menuWidget->mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(menuWidget, &event);
    }
    // A button's centre is its top-left corner (ButtonX, ButtonY) plus half its thumbnail's size.
    QPoint ButtonCentre(int button) {
        const QImage picture = Menu().Thumbnail(button);
        return {Menu().ButtonX(button) + picture.width() / 2, Menu().ButtonY(button) + picture.height() / 2};
    }
    // Each character is sent as a key press with key code 0 and the character as its text, which
    // is enough for a line edit to insert it. No release is sent.
    void Type(QWidget* target, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }

    TempEnvironment env;
    ScriptedPrompter prompter;
    std::unique_ptr<TForm1> window;
    MenuPage* page = nullptr;
    TDVDMenuWidget* menuWidget = nullptr;
    QImage firstButtonShown; // the first button as the page opened
};

QRgb Centre(const QImage& picture) {
    return picture.pixel(picture.width() / 2, picture.height() / 2);
}

TEST_F(MenuPageTest, TheButtonPicturesArriveFromTheThumbnailWorkAfterThePageOpened) {
    EXPECT_EQ(Centre(firstButtonShown), qRgb(128, 128, 128)); // a placeholder: nothing was decoded
    EXPECT_EQ(Centre(Menu().Thumbnail(0)), QColor(Qt::yellow).rgb());

    // Back on "Add Photos" the first album's photo changes: the menu shows
    // the old picture until the new one arrives, and paints it.
    ASSERT_TRUE(window->Workspace().ShowPage(1));
    // The album's first photo changes while the menu page is not shown.
    SetPhotoPath(Project().Albums[0], 0, WriteFlatPhoto(env.File("red.png"), {64, 48}, Qt::red));
    ASSERT_TRUE(window->Workspace().ShowPage(2));
    // Right after the page returns, the old yellow thumbnail is still shown, because the new
    // picture comes through the asynchronous feed.
    EXPECT_EQ(Centre(Menu().Thumbnail(0)), QColor(Qt::yellow).rgb());
    ASSERT_TRUE(WaitUntil([&] { return window->MenuFeed().Pending() == 0; }));
    EXPECT_EQ(Centre(Menu().Thumbnail(0)), QColor(Qt::red).rgb());
    const QPoint centre = ButtonCentre(0);
    // Grabbing the widget also checks the painted pixels, not only the stored thumbnail.
    EXPECT_EQ(menuWidget->grab().toImage().pixel(centre), QColor(Qt::red).rgb());
}

TEST_F(MenuPageTest, ThePreviewAreaHoldsTheMenuWhereTheVideoFormatPutsIt) {
    QWidget* area = Control<QWidget>(page, "Menu preview");
    ASSERT_TRUE(area);
    // The area keeps this size for 4:3 menus; the menu's offset inside it depends on the format.
    EXPECT_EQ(area->size(), QSize(364, 274));
    // The area's background shows the project's BackColor.
    EXPECT_EQ(area->palette().color(QPalette::Window), QColor(Qt::blue));
    EXPECT_EQ(menuWidget->parentWidget(), area);
    EXPECT_EQ(menuWidget->geometry(), QRect(20, 15, 320, 240));

    // PAL at 4:3 gives a 360 × 270 menu at the area's origin, and the composite the menu video is
    // made from has the same size.
    Project().Format = VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard);
    RebuildMenu(Project(), Menu());
    EXPECT_EQ(menuWidget->geometry(), QRect(0, 0, 360, 270));
    EXPECT_EQ(Menu().Composite().size(), QSize(360, 270));
}

// A 16:9 menu is wider than the 4:3 area: the area grows to hold it whole,
// and the album screen of the player takes the menu's place and size.
TEST_F(MenuPageTest, TheAreaGrowsToHoldAWideMenuAndItsAlbumScreen) {
    QWidget* area = Control<QWidget>(page, "Menu preview");
    ASSERT_TRUE(area);
    const struct {
        VideoFormat::System system;
        QSize menu;
    } cases[] = {{VideoFormat::System::Ntsc, {427, 240}}, {VideoFormat::System::Pal, {512, 288}}};
    for (const auto& c : cases) {
        Project().Format = VideoFormat(c.system, VideoFormat::Aspect::Wide);
        RebuildMenu(Project(), Menu());
        for (int round = 0; round < 3; ++round) // the layouts, then the window's growth
            QApplication::processEvents();
        EXPECT_EQ(menuWidget->geometry(), QRect(QPoint(0, 0), c.menu));
        EXPECT_EQ(Menu().Composite().size(), c.menu);
        // The area is the larger of kPreviewArea and the menu plus 4 pixels each way. If
        // kPreviewArea is the 364 × 274 seen for 4:3, NTSC wide gives 427 + 4 = 431 wide by 274
        // high.
        EXPECT_EQ(area->size(), MenuPage::kPreviewArea.expandedTo(c.menu + QSize(4, 4)));
        EXPECT_TRUE(area->rect().contains(menuWidget->geometry()));
        // The page makes room: the area is whole on screen, left of the list's "<<".
        QWidget* choose = Control<QWidget>(page, "<<");
        ASSERT_TRUE(choose);
        EXPECT_EQ(area->parentWidget()->width(), area->width()) << "the column holds the whole area";
        // The area's right edge must not pass the left edge of "<<".
        EXPECT_LE(area->mapTo(page, QPoint(area->width(), 0)).x(), choose->mapTo(page, QPoint(0, 0)).x());
    }
    // The default VideoFormat restores the 4:3 layout checked at the end.
    Project().Format = VideoFormat();
    RebuildMenu(Project(), Menu());
    QApplication::processEvents();
    EXPECT_EQ(area->size(), QSize(364, 274)) << "back to the 4:3 area";
}

TEST_F(MenuPageTest, AButtonIsDraggedAndItsCaptionEditedInTheDialog) {
    // Dragging: the button follows the pointer, centred on it.
    const QPoint grab = ButtonCentre(1);
    // A press, ten moves of (3, 2) and a release at +(30, 20) leave the button centred on the
    // release point.
    Mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 10; ++step)
        Mouse(QEvent::MouseMove, grab + QPoint(3 * step, 2 * step), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, grab + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(ButtonCentre(1), grab + QPoint(30, 20));
    // In editing mode the pointer over a button shows the move cursor.
    EXPECT_EQ(menuWidget->cursor().shape(), Qt::SizeAllCursor);

    // A double-click on button 0 opens the caption dialog for that button, and the dialog is not
    // modal.
    Mouse(QEvent::MouseButtonDblClick, ButtonCentre(0), Qt::LeftButton, Qt::LeftButton);
    TTextForm& form = page->CaptionForm();
    ASSERT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(form.windowTitle(), "Edit Text");
    EXPECT_EQ(Control<QComboBox>(&form, "Size")->currentText(), "9");
    EXPECT_EQ(Control<QComboBox>(&form, "Size")->count(), 21);
    EXPECT_EQ(Control<QLineEdit>(&form, "Caption")->text(), "Album 1");

    // This list entry is the one shown later as RUSSIAN_CHARSET; the font stores it as 204.
    Control<QComboBox>(&form, "Character set")->setCurrentIndex(14);
    EXPECT_EQ(Menu().Font(0).Charset, 204);
    QLineEdit* caption = Control<QLineEdit>(&form, "Caption");
    // The caption opens selected: typing replaces it.
    Type(caption, "By the sea");
    EXPECT_EQ(Menu().Caption(0), "By the sea");
    Control<QToolButton>(&form, "Bold")->click();
    EXPECT_TRUE(Menu().Font(0).Bold);
    form.ChooseColor = [](const QColor&) { return QColor(Qt::red); };
    Control<QPushButton>(&form, "Colour")->click();
    // ChooseColor is replaced so no colour dialog opens. Red comes back as 0x0000FF, the same byte
    // order as the BackColor set in SetUp.
    EXPECT_EQ(Menu().Font(0).Color, 0x0000FF);
    QComboBox* size = Control<QComboBox>(&form, "Size");
    size->lineEdit()->selectAll();
    // The size box takes typing. A non-number is rejected when editing finishes, with a message,
    // and the size stays 9.
    Type(size->lineEdit(), "big");
    emit size->lineEdit()->editingFinished();
    EXPECT_EQ(prompter.Messages(), QStringList{"'big' is not a valid integer value"});
    EXPECT_EQ(Menu().Font(0).Size, 9);

    // Hidden, it edits nothing; reopened, it shows what the button holds.
    form.hide();
    // While hidden, the dialog's caption link is not Ready, so no edit reaches a button.
    EXPECT_FALSE(form.Caption().Ready());
    Mouse(QEvent::MouseButtonDblClick, ButtonCentre(0), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Control<QComboBox>(&form, "Character set")->currentText(), "RUSSIAN_CHARSET");

    // The albums hold the edits at once, as one step; undone and redone while
    // the dialog is open, its fields follow.
    EXPECT_EQ(Project().Albums[0].ThumbText, "By the sea");
    ProjectHistory& history = window->Workspace().History();
    // All edits made in the dialog form one "Edit Caption" step; the drag before it is the "Move
    // Button" step below.
    EXPECT_EQ(history.Stack().undoText(), "Edit Caption");
    ASSERT_TRUE(history.Undo());
    // Undo updates the open dialog's fields as well as the menu.
    EXPECT_EQ(Control<QLineEdit>(&form, "Caption")->text(), "Album 1");
    EXPECT_EQ(Menu().Caption(0), "Album 1");
    EXPECT_EQ(history.Stack().undoText(), "Move Button");
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(Control<QLineEdit>(&form, "Caption")->text(), "By the sea");
    EXPECT_EQ(Control<QComboBox>(&form, "Character set")->currentText(), "RUSSIAN_CHARSET");

    // Leaving the page closes the dialog; the albums keep the edits.
    ASSERT_TRUE(window->Workspace().ShowPage(1));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Project().Albums[0].ThumbText, "By the sea");
    EXPECT_EQ(Project().Albums[0].ThumbFont.Charset, 204);
    // The album stores the dragged button's left edge at twice the preview coordinate: (release
    // centre x + 30 − half the thumbnail width) × 2.
    EXPECT_EQ(Project().Albums[1].ThumbX, 2 * (grab.x() + 30 - Menu().Thumbnail(1).width() / 2));
}

// While editing, the view outlines the title-safe area, 10 % in from each
// edge (32, 24 to 287, 215 on NTSC's 320 x 240), over the menu picture but
// not in it: the menu video is made from the picture. In player mode the view
// shows the disc as a television would, without the outline.
TEST_F(MenuPageTest, TheEditingViewOutlinesTheTitleSafeArea) {
    // Ten percent of 320 × 240 is 32 and 24 in from each side, which leaves 256 × 192.
    EXPECT_EQ(TDVDMenu::TitleSafeArea({320, 240}), QRect(32, 24, 256, 192));
    EXPECT_EQ(TDVDMenu::TitleSafeArea({360, 270}), QRect(36, 27, 288, 216));
    const QImage& composite = Menu().Composite();
    // Points on the outline's four sides and one inside, where no button is.
    const QPoint outline[] = {{40, 24}, {140, 215}, {32, 100}, {287, 60}};
    // A point counts as marked when the painted widget differs there from the composite, that is,
    // when something is drawn over the picture.
    const auto shownDiffers = [&](QPoint at) {
        return menuWidget->grab().toImage().pixel(at) != composite.pixel(at);
    };
    int marked = 0;
    for (const QPoint at : outline)
        for (int dx = 0; dx < 8; ++dx) // somewhere along each dash pattern
            if (shownDiffers(at + (at.y() == 24 || at.y() == 215 ? QPoint(dx, 0) : QPoint(0, dx)))) {
                ++marked;
                break;
            }
    EXPECT_EQ(marked, 4);
    // The inside point and a point just left of the outline must show the composite unchanged.
    EXPECT_FALSE(shownDiffers({160, 120}));
    EXPECT_FALSE(shownDiffers({31, 100}));
    for (const QPoint at : outline) // the picture the video is made of is clean
        EXPECT_EQ(composite.pixel(at), Menu().Background().pixel(at));

    // After RefreshMenu in player mode, no outline point may differ from the composite.
    Menu().SetPlayerMode(true);
    Menu().RefreshMenu();
    for (const QPoint at : outline)
        for (int dx = 0; dx < 8; ++dx)
            EXPECT_FALSE(shownDiffers(at + QPoint(0, dx))) << at.x() << "," << at.y();
}

TEST_F(MenuPageTest, InPlayerModeAReleaseChoosesTheAlbumAndNothingMoves) {
    std::vector<int> chosen;
    // Records each album the player-mode view reports as chosen.
    QObject::connect(menuWidget, &TDVDMenuWidget::albumChosen, [&](int album) { chosen.push_back(album); });
    Menu().SetPlayerMode(true);
    const QPoint at = ButtonCentre(1);

    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, at + QPoint(10, 10), Qt::NoButton, Qt::LeftButton);
    // In player mode the pointer shows a hand over a button, and a drag moves nothing.
    EXPECT_EQ(menuWidget->cursor().shape(), Qt::PointingHandCursor);
    Mouse(QEvent::MouseButtonRelease, at + QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    // The double-click after the release must neither choose again nor open the caption dialog.
    Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);

    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(ButtonCentre(1), at);
    EXPECT_FALSE(page->CaptionForm().isVisible());
    EXPECT_EQ(menuWidget->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MenuPageTest, TheEditingCommandsCanBeSwitchedOff) {
    const QStringList names = {"<<", "Add Picture", "Delete Picture", "Music", "Text", "Adjust", "Reset"};
    // Switching editing off disables every listed command and the picture list; switching it on
    // re-enables the commands.
    page->setEditingEnabled(false);
    for (const QString& name : names)
        EXPECT_FALSE(Control<QPushButton>(page, name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(page->PictureList()->isEnabled());
    page->setEditingEnabled(true);
    for (const QString& name : names)
        EXPECT_TRUE(Control<QPushButton>(page, name)->isEnabled()) << name.toStdString();
}

TEST_F(MenuPageTest, TheListChoosesTheBackgroundAndItsButtonsAddAndDelete) {
    QListView* list = page->PictureList();
    ASSERT_EQ(list->model()->rowCount(), 2);
    // The list opens with the current background, row 0, selected.
    EXPECT_EQ(page->SelectedPicture(), 0); // the background
    // A double-click on row 1 makes 02.jpg the menu background.
    emit list->doubleClicked(list->model()->index(1, 0));
    EXPECT_EQ(QFileInfo(Project().MenuImage).fileName(), "02.jpg");

    // The scripted prompter answers the Add Picture file prompt with a white picture.
    prompter.Script({WriteFlatPhoto(env.File("beach.png"), {64, 48}, Qt::white)});
    Control<QPushButton>(page, "Add Picture")->click();
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(page->SelectedPicture(), 2);
    // The added picture is copied into the menu-background folder as 001.jpg and becomes the
    // selected third row.
    EXPECT_TRUE(QFileInfo::exists(QDir(AppPaths::MenuBackFolder()).filePath("001.jpg")));

    list->setCurrentIndex(list->model()->index(1, 0));
    // Deleting row 1, the current background 02.jpg, leaves 001.jpg as the background.
    Control<QPushButton>(page, "Delete Picture")->click();
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(QFileInfo(Project().MenuImage).fileName(), "001.jpg");
    Control<QPushButton>(page, "<<")->click(); // the row now selected
    EXPECT_EQ(QFileInfo(Project().MenuImage).fileName(), "001.jpg");
    EXPECT_TRUE(prompter.Messages().isEmpty());
}

TEST_F(MenuPageTest, TextAndAdjustEditTheBackgroundsSideFile) {
    const QString background = Project().MenuImage;
    // The modal dialogs are children of the main window and are found by type.
    TTextsForm& texts = *window->findChild<TTextsForm*>();
    WhenShown(&texts, [&] {
        // The text editor works on a 640 × 480 picture of the background.
        EXPECT_EQ(texts.Texts().Editor().Picture().size(), QSize(640, 480));
        Control<QPushButton>(&texts, "Add")->click();
        Control<QPushButton>(&texts, "OK")->click();
    });
    // "Text" runs the modal dialog, and its OK writes the added text to the background's side
    // file.
    Control<QPushButton>(page, "Text")->click();
    TAdjust stored;
    ASSERT_TRUE(ReadSideFile(stored, background));
    EXPECT_EQ(stored.Texts[0].Caption, "Enter Your Text");

    ASSERT_TRUE(WaitUntil([&] { return window->MenuFeed().Pending() == 0; }));
    const QImage beforeAdjust = Menu().Background();
    TAdjustForm& adjust = *window->findChild<TAdjustForm*>();
    WhenShown(&adjust, [&] {
        EXPECT_FALSE(Control<QPushButton>(&adjust, "Reset All Photos")->isVisible());
        // Brightness is stored in the same side file, next to the text from the first dialog.
        Control<QSlider>(&adjust, "Brightness:")->setValue(40);
        Control<QPushButton>(&adjust, "OK")->click();
    });
    Control<QPushButton>(page, "Adjust")->click();
    ASSERT_TRUE(ReadSideFile(stored, background));
    EXPECT_EQ(stored.Brightness, 40);
    EXPECT_EQ(stored.Texts[0].Caption, "Enter Your Text");
    ASSERT_TRUE(WaitUntil([&] { return window->MenuFeed().Pending() == 0; })); // the redrawn background
    // The feed redraws the menu background with the new brightness.
    EXPECT_NE(Menu().Background(), beforeAdjust);
    EXPECT_TRUE(prompter.Messages().isEmpty());
}

TEST_F(MenuPageTest, MusicEditsTheMenuMusicList) {
    const QString tone = env.File("tone.wav");
    ASSERT_TRUE(WriteToneWav(tone, 1.0));
    Project().MenuAudios = {};
    TAudioForm& audio = *window->findChild<TAudioForm*>();
    // ChooseFiles is replaced so that the tone is returned without a file dialog.
    audio.ChooseFiles = [&](const QString&, const QStringList&) { return QStringList{tone}; };
    WhenShown(&audio, [&] {
        EXPECT_EQ(audio.windowTitle(), "Menu Background Music");
        Control<QPushButton>(&audio, "Add")->click();
        Control<QPushButton>(&audio, "Close")->click();
    });
    Control<QPushButton>(page, "Music")->click();
    // Close keeps the added file in the project's menu music list.
    EXPECT_EQ(Project().MenuAudios, QStringList{tone});
}

} // namespace

// The album buttons from the keyboard: Tab goes from button to button and on
// to the next control after the last, the arrow keys move the selected one
// (Shift: ten pixels), Enter opens "Edit Text" on it.
TEST_F(MenuPageTest, TheButtonsAreSelectedWithTabMovedWithArrowsAndEditedWithEnter) {
    // Key focus needs an active window, so the test waits for activation before focusing the menu.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Focus arriving by Tab selects the first button, and the accessible description names it.
    menuWidget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(menuWidget->hasFocus());
    EXPECT_EQ(Menu().SelectedButton(), 0);
    EXPECT_EQ(menuWidget->accessibleDescription(), "Button 1 of 2: Album 1");

    const QPoint start = ButtonCentre(0);
    // Right moves one pixel and Shift+Down moves ten; the Up below takes one back, a net (1, 9).
    QTest::keyClick(menuWidget, Qt::Key_Right);
    QTest::keyClick(menuWidget, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(ButtonCentre(0), start + QPoint(1, 10));
    QTest::keyClick(menuWidget, Qt::Key_Up);
    EXPECT_EQ(ButtonCentre(0), start + QPoint(1, 9));
    for (int i = 0; i < 200; ++i) // no further than the menu's edge
        QTest::keyClick(menuWidget, Qt::Key_Left, Qt::ShiftModifier);
    // Two hundred Shift+Left steps of ten would pass the edge, but ButtonX stops at 0.
    EXPECT_EQ(Menu().ButtonX(0), 0);

    // Tab moves from button to button inside the widget while buttons remain.
    QTest::keyClick(menuWidget, Qt::Key_Tab);
    EXPECT_TRUE(menuWidget->hasFocus());
    EXPECT_EQ(Menu().SelectedButton(), 1);
    // Return opens the caption dialog on the selected button.
    QTest::keyClick(menuWidget, Qt::Key_Return);
    TTextForm& form = page->CaptionForm();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(Control<QLineEdit>(&form, "Caption")->text(), "Album 2");
    // Below the menu and its command row, not over them.
    QPushButton* reset = Control<QPushButton>(page, "Reset");
    // The dialog opens below the command row and is left-aligned with the preview area.
    EXPECT_GT(form.frameGeometry().top(), reset->mapToGlobal(QPoint(0, reset->height())).y());
    EXPECT_EQ(form.frameGeometry().left(),
              Control<QWidget>(page, "Menu preview")->mapToGlobal(QPoint(0, 0)).x());
    form.hide();

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Focus arriving by Shift+Tab selects the last button.
    menuWidget->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(Menu().SelectedButton(), 1) << "Shift+Tab comes in at the last button";
    QTest::keyClick(menuWidget, Qt::Key_Tab);
    EXPECT_FALSE(menuWidget->hasFocus()) << "Tab after the last button goes on";
    // Leaving by Tab clears the selection to -1.
    EXPECT_EQ(Menu().SelectedButton(), -1);
}

// The menu background's entry in the picture list is marked and read as
// such, also while another entry is selected.
TEST_F(MenuPageTest, ThePictureListMarksTheMenuBackground) {
    auto* list = Control<QListView>(page, "Menu pictures");
    QAbstractItemModel* model = list->model();
    ASSERT_EQ(model->rowCount(), 2);
    // CurrentRole marks the background's row whatever the selection is.
    const auto current = [&](int row) {
        return model->index(row, 0).data(MenuPictureListModel::CurrentRole).toBool();
    };
    EXPECT_TRUE(current(0));
    EXPECT_FALSE(current(1));
    EXPECT_EQ(model->index(0, 0).data(Qt::AccessibleTextRole).toString(), "01.jpg, menu background");
    // Choosing another background moves the mark, and the accessible text follows it.
    window->MenuPictures().ChooseBackground(1);
    EXPECT_FALSE(current(0));
    EXPECT_TRUE(current(1));
    EXPECT_EQ(model->index(1, 0).data(Qt::AccessibleTextRole).toString(), "02.jpg, menu background");

    // Drawn: a frame in the highlight colour around the background's entry.
    list->selectionModel()->clear();
    const QImage shown = list->viewport()->grab().toImage();
    const QRect entry = list->visualRect(model->index(1, 0));
    const QColor mark = list->palette().highlight().color();
    // The box has kBox's size and is centred in the entry; two pixels in from its left edge lies
    // the frame.
    const QRect box(entry.center() -
                        QPoint(MenuPictureDelegate::kBox.width() / 2, MenuPictureDelegate::kBox.height() / 2),
                    MenuPictureDelegate::kBox);
    EXPECT_EQ(shown.pixelColor(box.left() + 2, box.center().y()), mark);
    const QRect other = list->visualRect(model->index(0, 0));
    // The same point in row 0, which is no longer the background, must not carry the mark.
    EXPECT_NE(
        shown.pixelColor(other.center().x() - MenuPictureDelegate::kBox.width() / 2 + 2, other.center().y()),
        mark);
}
