// The main window's "File", "Edit" and "Help" menus over the project
// commands, with real widgets offscreen and the scripted prompter.
#include "DialogTestSupport.h"
#include "core/AppPaths.h"
#include "core/SlideTiming.h"
#include "production/TDVDMenu.h"
#include "production/TDovodAZI.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include "ui/AddPhotosPage.h"
#include "ui/BurnPage.h"
#include "ui/MainMenu.h"
#include "ui/MenuPage.h"
#include "ui/TDVDMenuWidget.h"
#include "ui/TForm1.h"
#include "ui/TTextsForm.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/CaptionEditor.h"
#include "workflow/ExportWorkflow.h"
#include "workflow/HelpLinks.h"
#include "workflow/MenuPictureFeed.h"
#include "workflow/PreviewPlayer.h"
#include "workflow/ProjectCommands.h"
#include "workflow/ProjectHistory.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// The window is built without a prompter, and the commands get the test prompter and a
// recent-projects file in the temporary folder. MainMenu builds the File, Edit and Help menus over
// both. OpenUrl is replaced so that links are only recorded in opened, and returning true reports
// them as opened.
class ProjectCommandsMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TForm1>();
        commands = std::make_unique<ProjectCommands>(
            window->Production(), window->Menu(), window->Workspace(), prompter, env.File("recent-projects"));
        menus = new MainMenu(*window, *commands);
        menus->OpenUrl = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
    }
    void TearDown() override {
        // TearDown destroys the window while commands still exists, so the callback is cleared
        // first. Otherwise a call from the commands during that gap could reach the destroyed
        // window.
        commands->OnFileChanged = nullptr;
        window.reset();
    }

    // A caption without its mnemonic marker.
    static QString Plain(QString text) { return text.remove('&'); }

    // Chooses a command as the user does; it runs once the menu has closed.
    void Trigger(const QString& menuTitle, const QString& caption) {
        // The ASSERT only ends this helper. Callers go on after a missing action, but Action has
        // already recorded the failure.
        QAction* action = Action(menuTitle, caption);
        ASSERT_NE(action, nullptr);
        action->trigger();
        // Triggered commands run queued once the menu has closed, so the pending events are
        // processed before the test checks the result.
        QCoreApplication::processEvents();
    }

    // Only top-level menus matched by their plain title and their direct actions are searched, not
    // submenus. A miss records a failure but still returns null, so callers that use the result
    // must check it.
    QAction* Action(const QString& menuTitle, const QString& caption) {
        for (QAction* top : window->menuBar()->actions()) {
            if (Plain(top->text()) != menuTitle) continue;
            for (QAction* action : top->menu()->actions())
                if (Plain(action->text()) == caption) return action;
        }
        ADD_FAILURE() << "no action " << caption.toStdString();
        return nullptr;
    }

    TempEnvironment env;
    ScriptedPrompter prompter;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<ProjectCommands> commands;
    MainMenu* menus = nullptr;
    QList<QUrl> opened;
};

} // namespace

TEST_F(ProjectCommandsMenuTest, TheMenusHoldTheCommandsWithTheirShortcuts) {
    QStringList titles;
    for (QAction* top : window->menuBar()->actions())
        titles.append(Plain(top->text()));
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Help"}));
    EXPECT_EQ(Action("File", "New Slideshow")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(Action("File", "Load Slideshow")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(Action("File", "Save Slideshow")->shortcut(), QKeySequence("Ctrl+S"));
    for (const char* caption : {"Save as...", "Exit"})
        EXPECT_NE(Action("File", caption), nullptr);
    for (const char* caption : {"Options...", "Wizard..."})
        EXPECT_NE(Action("Edit", caption), nullptr);
}

TEST_F(ProjectCommandsMenuTest, SaveAsShowsTheFileNameInTheTitle) {
    EXPECT_EQ(window->windowTitle(), TForm1::kCaption);
    // With no photo in the project, saving is refused with a message and the title is unchanged.
    Trigger("File", "Save Slideshow");
    EXPECT_EQ(prompter.Messages(), QStringList{"No Image in Project"});

    TProject& project = window->Production();
    project.Albums[0].AddPhoto(WriteFlatPhoto(env.File("p.png"), {64, 48}, Qt::red), 9);
    window->Workspace().RebuildWorkspace();
    // The answer is a path without an extension; the save adds ".ids", which the title and the
    // file check then show.
    prompter.Script({env.File("holiday")});
    Trigger("File", "Save as...");
    EXPECT_EQ(window->windowTitle(), TForm1::kCaption + "- holiday.ids");
    EXPECT_TRUE(QFileInfo(env.File("holiday.ids")).isFile());

    // A change after the save, as the caption dialog makes it.
    CaptionEditor caption(window->Menu(), prompter);
    // Attaching the workspace history makes the caption edit a recorded change, which is what adds
    // " *" to the title.
    caption.History = &window->Workspace().History();
    caption.Open(0);
    CaptionEditor::Controls controls = caption.Shown();
    controls.caption = "changed after the save";
    caption.Edit(controls);
    EXPECT_EQ(window->windowTitle(), TForm1::kCaption + "- holiday.ids *");
    // "No" answers the prompt that New raises over the unsaved change; AllAnswersUsed confirms the
    // prompt was actually asked.
    prompter.Script({"No"});
    Trigger("File", "New Slideshow");
    EXPECT_EQ(window->windowTitle(), TForm1::kCaption);
    EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST_F(ProjectCommandsMenuTest, HelpOpensTheHelpPageMailAndHomePage) {
    Trigger("Help", "Help");
    Trigger("Help", "Submit Question or Bug");
    Trigger("Help", "Home page");
    // The three links are recorded in the order of the three triggers: help page, mail, home page.
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("/Help/index.html"));
    EXPECT_TRUE(QFileInfo(opened[0].toLocalFile()).isFile()) << "the help ships with the program";
    EXPECT_EQ(opened[1].scheme(), "mailto");
    EXPECT_EQ(opened[1].toString(),
              "mailto:" + HelpLinks::kSupportAddress + "?subject=Quendra DVD Slideshow");
    EXPECT_EQ(opened[2].scheme(), "https");
}

// While the preview player is on, "Options..." and "Wizard..." are greyed,
// with the reason as their hint; the file commands stay (they switch the
// player off first). Off again, all are usable.
TEST_F(ProjectCommandsMenuTest, SettingsAndWizardWaitUntilThePlayerIsSwitchedOff) {
    int settingsOpened = 0;
    // Settings opening is replaced by a counter, so no dialog appears.
    menus->OpenSettings = [&] { ++settingsOpened; };
    window->Production().Albums[0].AddPhoto(WriteFlatPhoto(env.File("p.png"), {64, 48}, Qt::red), 9);
    window->Workspace().RebuildWorkspace();
    ASSERT_TRUE(window->Workspace().ShowPage(2));
    PreviewPlayer& player = window->Player();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        // Power() toggles the player, so the first pass switches it on and the second switches it
        // off.
        player.Power();
        ASSERT_EQ(player.PoweredOn(), on);
        for (const char* caption : {"Options...", "Wizard..."}) {
            EXPECT_EQ(Action("Edit", caption)->isEnabled(), !on) << caption;
            EXPECT_EQ(Action("Edit", caption)->toolTip().contains("Power OFF"), on) << caption;
        }
        for (const char* caption :
             {"New Slideshow", "Load Slideshow", "Save Slideshow", "Save as...", "Exit"})
            EXPECT_TRUE(Action("File", caption)->isEnabled()) << caption;
        // Triggering a disabled action does nothing, so the count stays 0 while the player is on
        // and becomes 1 after it is off.
        Trigger("Edit", "Options...");
        EXPECT_EQ(settingsOpened, on ? 0 : 1);
    }
}

// Every menu and command has an underlined letter, none twice in one menu
// (the recent list numbers its entries); F10 opens the menu bar at "File".
TEST_F(ProjectCommandsMenuTest, MenusHaveDistinctMnemonicsAndF10OpensTheMenuBar) {
    // Each action text gives its mnemonic key, for example "&File" gives Alt+F. Separators have no
    // text and are skipped; repeats are counted only within the one list passed in.
    const auto mnemonicsOf = [](const QList<QAction*>& actions) {
        QStringList letters;
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            EXPECT_FALSE(mnemonic.isEmpty()) << action->text().toStdString() << " has no underlined letter";
            EXPECT_FALSE(letters.contains(mnemonic.toString()))
                << action->text().toStdString() << " shares its letter";
            letters.append(mnemonic.toString());
        }
    };
    // The menu-bar titles are checked as one list, then each menu's entries as their own list.
    mnemonicsOf(window->menuBar()->actions());
    for (QAction* top : window->menuBar()->actions())
        mnemonicsOf(top->menu()->actions());

    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F10);
    QAction* file = window->menuBar()->actions().front();
    EXPECT_TRUE(QTest::qWaitFor([&] { return file->menu()->isVisible(); }, 2000)) << "F10 opens \"File\"";
    EXPECT_EQ(window->menuBar()->activeAction(), file);
    // Escape closes the open menu, so the popup does not stay open into teardown.
    QTest::keyClick(file->menu(), Qt::Key_Escape);
}

// Ctrl+A and the Delete key in the photo grid empty the album, which leaves
// the list; Ctrl+Z brings it back with its photos selected, the "Edit" menu
// names the steps, Ctrl+Y and Ctrl+Shift+Z redo; the title's changed mark
// follows the history.
TEST_F(ProjectCommandsMenuTest, CtrlZInThePhotoGridUndoesADeleteAndTheEditMenuNamesTheStep) {
    TProject& project = window->Production();
    for (const char* name : {"a.png", "b.png", "c.png"})
        project.Albums[0].AddPhoto(WriteFlatPhoto(env.File(name), {64, 48}, Qt::red), 9);
    window->Workspace().RebuildWorkspace();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QListView* grid = window->findChild<AddPhotosPage*>()->PhotoGrid();
    // Keys go to whichever widget has focus, as a real key press would, falling back to the
    // window.
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents(); // the menu command runs queued
    };
    grid->setFocus();
    // The current row is row 1; Ctrl+A then selects all three photos, so Delete removes every
    // photo.
    grid->setCurrentIndex(grid->model()->index(1, 0)); // a photo clicked
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete, Qt::NoModifier);
    // An album left with no photos drops out of the album list.
    ASSERT_EQ(window->Workspace().AlbumList().EntryCount(), 0);
    EXPECT_TRUE(window->windowTitle().endsWith(" *"));
    // The undo caption carries the number of photos the step removed.
    EXPECT_NE(Action("Edit", "Undo Delete 3 Photos"), nullptr);

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Workspace().AlbumList().EntryCount(), 1);
    ASSERT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 3);
    // Undoing back to the state the project started in clears the changed mark.
    EXPECT_EQ(window->windowTitle(), TForm1::kCaption) << "back where it started: no mark";
    EXPECT_EQ(Action("Edit", "Redo Delete 3 Photos")->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));

    // Ctrl+Y redoes the delete, Ctrl+Z undoes it again, and Ctrl+Shift+Z redoes it, which checks
    // both redo shortcuts on the same step.
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->Workspace().AlbumList().EntryCount(), 0);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->Workspace().AlbumList().EntryCount(), 0);
}

// The texts dialog's OK is a step: "Undo Edit Texts" takes the new text off
// the photo again, and "Redo Edit Texts" is offered.
TEST_F(ProjectCommandsMenuTest, UndoTakesBackTheTextsDialogsOk) {
    TProject& project = window->Production();
    for (const char* name : {"a.png", "b.png"})
        project.Albums[0].AddPhoto(WriteFlatPhoto(env.File(name), {64, 48}, Qt::red), 9);
    window->Workspace().RebuildWorkspace();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* page = window->findChild<AddPhotosPage*>();
    // Row 1 is made current, so the texts dialog edits the second photo.
    page->PhotoGrid()->setCurrentIndex(page->PhotoGrid()->model()->index(1, 0));
    auto* texts = window->findChild<TTextsForm*>();
    ASSERT_NE(texts, nullptr);
    // The clicks are set up to run when the dialog appears, so they take effect even if the Text
    // button's click does not return until the dialog closes.
    WhenShown(texts, [texts] {
        FindControl<QPushButton>(texts, "Add")->click();
        auto* caption = FindControl<QLineEdit>(texts, "Caption");
        caption->selectAll();
        caption->insert("Hello");
        FindControl<QPushButton>(texts, "OK")->click();
    });
    FindControl<QPushButton>(page, "Text")->click();
    // The text reaches the slide after the dialog's OK, so the test polls for it.
    ASSERT_TRUE(WaitUntil([&] { return !project.Albums[0].Slide(1).Adjust.HasNoTexts(); }));
    EXPECT_EQ(project.Albums[0].Slide(1).Adjust.Texts[0].Caption, "Hello");

    Trigger("Edit", "Undo Edit Texts");
    ASSERT_TRUE(WaitUntil([&] { return project.Albums[0].Slide(1).Adjust.HasNoTexts(); }));
    EXPECT_NE(Action("Edit", "Redo Edit Texts"), nullptr);
    EXPECT_EQ(page->FocusedRow(), 1) << "the photo whose texts came back is selected";
}

// "Fit to Music" on the photos page: the album's music is read in the
// background, then the photos' times make the album as long as the song,
// as a step the Edit menu names and takes back.
TEST_F(ProjectCommandsMenuTest, FitToMusicFromItsButtonIsAStepOfTheEditMenu) {
    TProject& project = window->Production();
    for (const char* name : {"a.png", "b.png", "c.png"})
        project.Albums[0].AddPhoto(WriteFlatPhoto(env.File(name), {64, 48}, Qt::red), 9);
    const QString song = env.File("song.wav");
    // The tone lasts 30 seconds, so after fitting, the album should last 30 times the frame rate
    // in frames.
    ASSERT_TRUE(WriteToneWav(song, 30));
    project.Albums[0].Musics = {song};
    window->Workspace().RebuildWorkspace();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const qint64 before = SlideTiming::AlbumFrameCount(project.Albums[0], project.FrameRate);
    auto* page = window->findChild<AddPhotosPage*>();
    FindControl<QPushButton>(page, "Fit to Music")->click();
    // The music is read in the background; the fitting flag clearing marks the end of that work.
    ASSERT_TRUE(WaitUntil([&] { return !window->Workspace().FittingToMusic(); }));
    EXPECT_EQ(SlideTiming::AlbumFrameCount(project.Albums[0], project.FrameRate), 30 * project.FrameRate);
    // No messages means the fit gave no warning or error.
    EXPECT_TRUE(prompter.Messages().isEmpty());

    Trigger("Edit", "Undo Fit to Music");
    EXPECT_EQ(SlideTiming::AlbumFrameCount(project.Albums[0], project.FrameRate), before);
    EXPECT_NE(Action("Edit", "Redo Fit to Music"), nullptr);
}

// On the menu page a button dragged with the mouse, or moved with the arrow
// keys, is one step: Ctrl+Z puts it back where it was and the Edit menu
// names it. While a production run holds the project, Undo is off.
TEST_F(ProjectCommandsMenuTest, CtrlZOnTheMenuPageUndoesAButtonMoveAndTheEditMenuNamesTheStep) {
    // The menu background is written into the application's menu-background folder and the project
    // points at it.
    ASSERT_TRUE(QDir().mkpath(AppPaths::MenuBackFolder()));
    const QString background =
        WriteFlatPhoto(QDir(AppPaths::MenuBackFolder()).filePath("01.jpg"), {64, 48}, Qt::darkBlue);
    TProject& project = window->Production();
    project.MenuImage = background;
    for (int album = 0; album < 2; ++album)
        project.Albums[album].AddPhoto(
            WriteFlatPhoto(env.File(QString("p%1.png").arg(album)), {64, 48}, Qt::red), 9);
    window->Workspace().RebuildWorkspace();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(window->Workspace().ShowPage(2));
    // The test waits until the menu feed has no pending pictures, so the button positions read
    // next are final.
    ASSERT_TRUE(WaitUntil([&] { return window->MenuFeed().Pending() == 0; }));
    TDVDMenu& menu = window->Menu();
    TDVDMenuWidget* widget = window->MenuEditing().MenuWidget();
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents(); // the menu command runs queued
    };
    const QPoint place(menu.ButtonX(1), menu.ButtonY(1));
    const QPoint stored(project.Albums[1].ThumbX, project.Albums[1].ThumbY);
    const QPoint grab = place + QPoint(menu.Thumbnail(1).width() / 2, menu.Thumbnail(1).height() / 2);
    mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    // Ten moves of (-3, +2) add up to the (-30, 20) at which the button is released, so the drag
    // ends exactly there.
    for (int step = 1; step <= 10; ++step)
        mouse(QEvent::MouseMove, grab + QPoint(-3 * step, 2 * step), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, grab + QPoint(-30, 20), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(QPoint(menu.ButtonX(1), menu.ButtonY(1)), place + QPoint(-30, 20));
    // The album stores twice the menu coordinates. For example, a button placed at (100, 50) and
    // moved by (-30, 20) sits at (70, 70), and the album holds (140, 140).
    EXPECT_EQ(QPoint(project.Albums[1].ThumbX, project.Albums[1].ThumbY), 2 * (place + QPoint(-30, 20)))
        << "the album holds the place at once";
    EXPECT_TRUE(window->windowTitle().endsWith(" *"));
    EXPECT_NE(Action("Edit", "Undo Move Button"), nullptr);

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(QPoint(menu.ButtonX(1), menu.ButtonY(1)), place) << "the button is back";
    EXPECT_EQ(QPoint(project.Albums[1].ThumbX, project.Albums[1].ThumbY), stored);
    EXPECT_EQ(window->windowTitle(), TForm1::kCaption) << "back where it started: no mark";
    EXPECT_NE(Action("Edit", "Redo Move Button"), nullptr);

    // Three presses of an arrow key on the first button: one step.
    widget->setFocus(Qt::TabFocusReason);
    // Focus arriving by Tab selects the first button, index 0.
    ASSERT_EQ(menu.SelectedButton(), 0);
    const QPoint first(menu.ButtonX(0), menu.ButtonY(0));
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(QPoint(menu.ButtonX(0), menu.ButtonY(0)), first + QPoint(3, 0));
    // Making a new step after the undo drops the undone drag, and the three arrow presses merge
    // into one step, so the stack holds exactly one command.
    EXPECT_EQ(window->Workspace().History().Stack().count(), 1) << "the undone drag is gone, one step new";
    EXPECT_NE(Action("Edit", "Undo Move Button"), nullptr);

    // A production run starts: Undo is off at once, and back when it ends.
    window->Production().Busy = true;
    // The Busy flag alone does not update the menu; OnRunChanged makes the Edit actions read it
    // again.
    window->Burn().Workflow().OnRunChanged();
    EXPECT_FALSE(Action("Edit", "Undo Move Button")->isEnabled());
    press(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z while the run holds the project leaves the button where it was.
    EXPECT_EQ(QPoint(menu.ButtonX(0), menu.ButtonY(0)), first + QPoint(3, 0));
    window->Production().Busy = false;
    window->Burn().Workflow().OnRunChanged();
    EXPECT_TRUE(Action("Edit", "Undo Move Button")->isEnabled());
    press(Qt::Key_Z, Qt::ControlModifier);
    // Once the run ends, the same key undoes all three arrow moves at once.
    EXPECT_EQ(QPoint(menu.ButtonX(0), menu.ButtonY(0)), first);
}
