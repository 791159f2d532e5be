// The "Add Photos" page and the step buttons as real widgets offscreen: the
// main window over its album workspace, with the scripted prompter.
#include "ui/AddPhotosPage.h"
#include "core/VideoFormat.h"
#include "production/TDovodAZI.h"
#include "render/TransitionEffects.h"
#include "support/FindControl.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "support/SlideEdits.h"
#include "support/TempEnvironment.h"
#include "ui/AddPhotoForm.h"
#include "ui/TForm1.h"
#include "workflow/AlbumWorkspace.h"
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the event loop until `done` holds; false when the time ran out.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 30000) {
    // Unlike WaitForEvents, this handles pending events for at most 20 ms a round and then sleeps
    // 2 ms, so work on other threads can post its results; `done` is checked before the deadline,
    // so a condition that already holds returns true at once.
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// Every test gets a fresh main window over the scripted prompter, with its work folder inside the
// temporary home and its durations set before it is shown; SetUp stops the test when the window
// has no AddPhotosPage child.
class AddPhotosPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TForm1>(prompter);
        window->Production().SetWorkFolder(env.File("work"));
        window->Production().SetDurations(3, 2);
        window->show();
        page = window->findChild<AddPhotosPage*>();
        ASSERT_TRUE(page);
        grid = page->PhotoGrid();
    }
    // Destroys the window at the end of each test while the prompter and the temporary folders it
    // used still exist.
    void TearDown() override { window.reset(); }

    AlbumWorkspace& Workspace() { return window->Workspace(); }
    QString Photo(const QString& name, QColor color = Qt::darkCyan) {
        return WriteFlatPhoto(photos.filePath(name), {64, 48}, color);
    }
    void WriteFile(const QString& name, const QByteArray& bytes) {
        QFile file(photos.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The file names in the grid view, once no adding runs and every picture arrived.
    QStringList GridNames() {
        QAbstractItemModel* model = grid->model();
        // Thumbnails arrive later than the rows, so a row whose DecorationRole image is still null
        // counts as not settled; on timeout the names are returned anyway, with a failure
        // recorded.
        const bool settled = WaitFor([&] {
            if (Workspace().Adding()) return false;
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->index(row, 0).data(Qt::DecorationRole).value<QImage>().isNull()) return false;
            return true;
        });
        EXPECT_TRUE(settled) << "the pictures did not arrive";
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 0).data(Qt::DisplayRole).toString());
        return names;
    }
    void AddPhotos(const QStringList& names) {
        QStringList files;
        for (const QString& name : names)
            files.append(Photo(name));
        // The second argument is true only while CurrentAlbum() is negative, that is on the first
        // add into a workspace with no current album.
        Workspace().AddPictures(files, Workspace().CurrentAlbum() < 0);
        // An ASSERT in a void helper returns from the helper only; the calling test goes on.
        ASSERT_EQ(GridNames().size(), names.size());
    }
    // `rows` must not be empty: the first row becomes the current index through NoUpdate, which
    // moves the current index without changing the selection just made.
    void Select(const QList<int>& rows) {
        QItemSelectionModel* selection = grid->selectionModel();
        selection->clear();
        for (int row : rows)
            selection->select(grid->model()->index(row, 0), QItemSelectionModel::Select);
        selection->setCurrentIndex(grid->model()->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
    }
    QPushButton* StepButton(int page) {
        // The step buttons are found by object name, numbered 1 to 3 like the pages.
        return window->findChild<QPushButton*>(QString("MorvikButton%1").arg(page));
    }
    bool SizeBarVisible() {
        // The disc-size bar is found by its accessible name; with none, a failure is recorded and
        // false returned.
        for (QProgressBar* bar : window->findChildren<QProgressBar*>())
            if (bar->accessibleName() == "Disc size") return bar->isVisible();
        ADD_FAILURE() << "no disc-size bar";
        return false;
    }
    void DoubleClick(QPoint at) {
        // Sends the five mouse events a real double click delivers, in order, straight to the
        // viewport, where an item view reads its mouse input.
        for (QEvent::Type type :
             {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // On a release the button has just been let go, so no button is held.
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(at), grid->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              held, Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &event);
        }
    }
    // A drag from another program entering the grid and dropped at `at`.
    void DropFiles(QMimeData* files, QPoint at) {
        // Enter, move and drop are sent in the order a real drag from outside delivers them, each
        // offering a copy.
        QDragEnterEvent enter(at, Qt::CopyAction, files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &drop);
    }
    void PressKey(QWidget* target, int key) {
        // Delivered directly to `target`, so it needs no keyboard focus or active window.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    // env is built first, so HOME and the XDG folders already point at the temporary folder when
    // SetUp builds the window.
    TempEnvironment env;
    QTemporaryDir photos;
    ScriptedPrompter prompter;
    // Created in SetUp and reset in TearDown; page and grid point into it and go stale with it.
    std::unique_ptr<TForm1> window;
    AddPhotosPage* page = nullptr;
    QListView* grid = nullptr;
};

} // namespace

// The file names the real "Add Pictures" dialog lists in `folder`, once its
// list shows `expected` entries (or the time ran out).
// The file dialog the page opened, once it shows.
QFileDialog* ShownFileDialog() {
    // Called from inside the page's modal dialog loop; it polls the top-level widgets for a
    // visible QFileDialog and gives null after WaitFor's 30 seconds.
    QFileDialog* found = nullptr;
    WaitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                found = dialog;
        return found != nullptr;
    });
    return found;
}

QStringList ListedNames(QFileDialog* dialog, int expected) {
    // The list view is found by the object name of Qt's own widget-based dialog; without it the
    // placeholder name makes the caller's comparison fail.
    auto* view = dialog->findChild<QListView*>("listView");
    if (!view) return {"<no list view>"};
    // Rows are read under the view's root index, the folder shown, and sorted without case, so the
    // result does not depend on the view's own order.
    auto names = [view] {
        QStringList listed;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            listed.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
        listed.sort(Qt::CaseInsensitive);
        return listed;
    };
    // The folder is listed in the background, so the count is awaited up to 10 seconds; the names
    // are returned either way, so a wrong count shows in the caller's comparison.
    WaitFor([&] { return names().size() == expected; }, 10000);
    return names();
}

// A new user's photo folder, seen through the real file dialog of "Add
// Pictures": every photo shows under the first filter (upper-case camera
// names, .jpeg and .tiff too), and the filter chosen last is chosen again.
TEST_F(AddPhotosPageTest, TheAddPicturesDialogListsThePhotosAndKeepsTheChosenFilter) {
    QDir(photos.path()).mkdir("camera");
    for (const char* name : {"IMG_0001.JPG", "beach.jpg", "dog.jpeg", "scan.tiff", "logo.png", "old.bmp"})
        Photo(QString("camera/") + name);
    WriteFile("camera/notes.txt", "not a picture");
    // Today's phone and camera formats are listed too (content does not matter to the listing).
    for (const char* name : {"IMG_0002.HEIC", "sticker.webp", "RAW_0003.DNG"})
        WriteFile(QString("camera/") + name, "listed by name");
    const QString folder = photos.filePath("camera");
    QStringList firstListing, pngListing, secondListing;
    QString secondFilter;
    // AddPicturesFromDialog below blocks in the dialog's modal loop; this zero-delay call fires
    // inside that loop and drives the dialog while it is open.
    QTimer::singleShot(0, page, [&] {
        QFileDialog* dialog = ShownFileDialog();
        if (!dialog) return ADD_FAILURE() << "no file dialog";
        EXPECT_EQ(dialog->windowTitle(), "Add Pictures");
        // Closed whatever the checks below find, so that a failure cannot hang.
        auto close = qScopeGuard([dialog] { static_cast<QDialog*>(dialog)->reject(); });
        dialog->setDirectory(folder);
        // Nine entries: the six photos and the three formats listed by name; notes.txt is not
        // among them.
        firstListing = ListedNames(dialog, 9);
        // The user picks "PNG" in the file type box.
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        EXPECT_EQ(types->currentText(), "Image Type");
        const int png = types->findText("PNG");
        ASSERT_GE(png, 0);
        types->setCurrentIndex(png);
        // setCurrentIndex alone emits no activated signal, which the combo box sends only for a
        // user's choice, so it is emitted by hand for the dialog to apply the filter.
        emit types->activated(png);
        pngListing = ListedNames(dialog, 1);
        // A click on the photo in the list, then "Open".
        auto* view = dialog->findChild<QListView*>("listView");
        view->setCurrentIndex(view->model()->index(0, 0, view->rootIndex()));
        // The guard is dismissed so that accept is not followed by a reject.
        close.dismiss();
        static_cast<QDialog*>(dialog)->accept();
    });
    page->AddPicturesFromDialog(true);
    EXPECT_EQ(firstListing, (QStringList{"beach.jpg", "dog.jpeg", "IMG_0001.JPG", "IMG_0002.HEIC", "logo.png",
                                         "old.bmp", "RAW_0003.DNG", "scan.tiff", "sticker.webp"}));
    EXPECT_EQ(pngListing, QStringList{"logo.png"});
    // Only the PNG picked in the dialog was added.
    EXPECT_EQ(GridNames(), QStringList{"logo.png"});

    // Second opening: the filter and folder chosen before must come back; the dialog is rejected,
    // so nothing more is added.
    QTimer::singleShot(0, page, [&] {
        QFileDialog* dialog = ShownFileDialog();
        if (!dialog) return ADD_FAILURE() << "no file dialog";
        secondFilter = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
        secondListing = ListedNames(dialog, 1);
        static_cast<QDialog*>(dialog)->reject();
    });
    page->AddPicturesFromDialog(false);
    // Compared as std::string so a mismatch prints readable text.
    EXPECT_EQ(secondFilter.toStdString(), "PNG");
    EXPECT_EQ(secondListing, QStringList{"logo.png"}) << "opens in the folder chosen last";
}

TEST_F(AddPhotosPageTest, AddingAFolderShowsItsPicturesInNameOrder) {
    QDir(photos.path()).mkdir("folder");
    Photo("folder/b.JPG", Qt::red);
    Photo("folder/a.png", Qt::green);
    Photo("folder/c.jpeg", Qt::blue);
    // An undecodable file and an empty one sit among the pictures; neither may appear in the grid.
    WriteFile("folder/broken.jpg", "not a picture");
    WriteFile("folder/empty.png", "");
    Workspace().AddDirectory(photos.filePath("folder"), true);

    // Name order ignores case: b.JPG falls between a.png and c.jpeg.
    EXPECT_EQ(GridNames().join(","), "a.png,b.JPG,c.jpeg");
    QListView* albums = page->AlbumList();
    ASSERT_EQ(albums->model()->rowCount(), 1);
    // The album entry shows the number of files added and the album's length, which rests on the
    // durations set in SetUp.
    EXPECT_EQ(albums->model()->index(0, 0).data(Qt::DisplayRole).toString(), "3 files - 00:00:15");
    EXPECT_EQ(albums->currentIndex().row(), 0);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(window->findChild<AddPhotoForm*>()->isVisible());
    EXPECT_TRUE(prompter.ShownPrompts().empty()) << "bad files are skipped without a message";
}

TEST_F(AddPhotosPageTest, GridGesturesEditTheAlbum) {
    AddPhotos({"p0.png", "p1.png", "p2.png", "p3.png", "p4.png"});
    // A reference into the production's album, read again after each gesture to see the edits
    // reach it.
    const TSlideLists& album = window->Production().Albums[0];

    // The Delete key deletes the selected photos.
    Select({1, 3});
    grid->setFocus();
    // Rows 1 and 3 go, leaving p0, p2 and p4.
    PressKey(grid, Qt::Key_Delete);
    EXPECT_EQ(GridNames().join(","), "p0.png,p2.png,p4.png");
    EXPECT_EQ(album.PhotoCount(), 3);

    // A double click makes the thumbnail photo.
    const QRect cell = grid->visualRect(grid->model()->index(2, 0));
    ASSERT_FALSE(cell.isEmpty());
    DoubleClick(cell.center());
    EXPECT_EQ(album.ThumbIndex, 2);

    // Files dropped from outside are added at the end, what is no picture skipped.
    QMimeData files;
    WriteFile("notes.txt", "no picture");
    files.setUrls(
        {QUrl::fromLocalFile(Photo("dropped.png")), QUrl::fromLocalFile(photos.filePath("notes.txt"))});
    // The drop point is near the viewport's bottom-right corner, past the last cell; notes.txt is
    // dropped too and must be skipped.
    DropFiles(&files, QPoint(grid->viewport()->width() - 2, grid->viewport()->height() - 2));
    EXPECT_EQ(GridNames().join(","), "p0.png,p2.png,p4.png,dropped.png");

    // An internal drag moves the selection before the photo dropped on.
    QAbstractItemModel* model = grid->model();
    // mimeData hands its result to the caller to delete, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(3, 0)}));
    // Row and column -1 with a parent index mean a drop onto row 1, p2: dropped.png from row 3
    // must land before it, and p4, the thumbnail, shifts from index 2 to 3.
    model->dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model->index(1, 0));
    EXPECT_EQ(GridNames().join(","), "p0.png,dropped.png,p2.png,p4.png");
    EXPECT_EQ(QFileInfo(album.Slide(1).Path).fileName(), "dropped.png");
    EXPECT_EQ(album.ThumbIndex, 3) << "the thumbnail stays on its photo";
    EXPECT_EQ(grid->currentIndex().row(), 1) << "the moved photo is focused";
}

TEST_F(AddPhotosPageTest, StepButtonsFollowTheRules) {
    // One click on a step button and what must follow: the page shown after it and the single
    // message expected, if any.
    struct Step {
        const char* name;
        int clicked;
        int pageAfter;
        QString message; // empty: none
    };
    const Step withoutAlbum[] = {
        {"menu without an album", 2, 1, "Please add photo to album"},
        {"burn without an album", 3, 1, "Please add photo to album"},
    };
    const Step withAlbum[] = {
        {"to the menu", 2, 2, ""},      {"to burn", 3, 3, ""},          {"back to photos", 1, 1, ""},
        {"straight to burn", 3, 3, ""}, {"back to the menu", 2, 2, ""},
    };
    auto run = [&](const Step& step) {
        // Messages shown before the click are remembered, so only the new ones are compared.
        const QStringList before = prompter.Messages();
        StepButton(step.clicked)->click();
        // Lets queued work from the click run before the page is read.
        QApplication::processEvents();
        EXPECT_EQ(window->ActivePage(), step.pageAfter) << step.name;
        const QStringList shown = prompter.Messages().mid(before.size());
        if (step.message.isEmpty())
            EXPECT_TRUE(shown.isEmpty()) << step.name << ": " << shown.join(" / ").toStdString();
        else
            EXPECT_EQ(shown, QStringList{step.message}) << step.name;
        // Exactly the button of the page shown is disabled, and the disc-size bar shows only on
        // page 1.
        for (int button = 1; button <= 3; ++button)
            EXPECT_EQ(StepButton(button)->isEnabled(), button != step.pageAfter)
                << step.name << " " << button;
        EXPECT_EQ(SizeBarVisible(), step.pageAfter == 1) << step.name;
    };
    // At start the window is on page 1 with no album, so its own button is disabled.
    EXPECT_FALSE(StepButton(1)->isEnabled());
    EXPECT_TRUE(SizeBarVisible());
    for (const Step& step : withoutAlbum)
        run(step);
    // Once an album exists, every move between pages is allowed and shows no message.
    AddPhotos({"p0.png", "p1.png"});
    for (const Step& step : withAlbum)
        run(step);
}

TEST_F(AddPhotosPageTest, WhileAddingThePageIsDisabledEscCancelsAndTheWindowStaysOpen) {
    QStringList files;
    // Thirty photos keep adding in progress after AddPictures returns, so the checks below see it
    // running.
    for (int i = 0; i < 30; ++i)
        files.append(Photo(QString("p%1.png").arg(i)));
    Workspace().AddPictures(files, true);
    // The pictures reach the window through its event queue, not run yet.
    ASSERT_TRUE(Workspace().Adding());
    auto* strip = window->findChild<AddPhotoForm*>();
    EXPECT_FALSE(page->isEnabled());
    EXPECT_TRUE(strip->isVisible());
    // Closing is refused while adding runs, and a step button changes no page.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    StepButton(2)->click();
    EXPECT_EQ(window->ActivePage(), 1) << "no page change while adding";

    // Escape, sent to the window itself, cancels the adding and enables the page again.
    PressKey(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(Workspace().Adding());
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(strip->isVisible());
    // Waits for the rows already added to settle before counting them.
    GridNames();
    // Fewer photos than files, since adding was cut short; after that the window may close.
    EXPECT_LT(window->Production().Albums[0].PhotoCount(), files.size());
    EXPECT_TRUE(window->close());
}

// "Add Photo" and "Add Album" open the Add menu under the button, from a
// click or the keyboard; it holds both ways of adding.
TEST_F(AddPhotosPageTest, TheAddMenuOpensUnderItsButton) {
    AddPhotos({"a.png"});
    // The window must be active for the key click to reach the button and for the menu to take the
    // keyboard.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QMenu* menu = page->AddMenu();
    QStringList captions;
    for (QAction* action : menu->actions())
        captions.append(action->text().remove('&'));
    EXPECT_EQ(captions, (QStringList{"Add Pictures", "Add Directory"}));
    for (const char* name : {"Add Photo", "Add Album"}) {
        SCOPED_TRACE(name);
        auto* button = FindControl<QPushButton>(page, name);
        button->setFocus();
        // Space presses the focused button, the keyboard way of opening the menu.
        QTest::keyClick(button, Qt::Key_Space);
        ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); }, 2000));
        // The menu's top-left corner must sit at the button's bottom-left corner, in screen
        // coordinates.
        EXPECT_EQ(menu->geometry().topLeft(), button->mapToGlobal(QPoint(0, button->height())));
        EXPECT_EQ(menu->activeAction(), menu->actions().front()) << "the keyboard starts on the first entry";
        // Hidden again so the next button opens it afresh.
        menu->hide();
    }
}

// A screen reader reads each photo by its file name and effect, each album
// entry by its menu caption and photo count, through Qt's accessibility.
TEST_F(AddPhotosPageTest, PhotosAndAlbumsAreReadByNameEffectCaptionAndCount) {
    AddPhotos({"beach.png", "dog.png"});
    // Slide 1 gets effect 3 through the album's own edit; RefreshPhoto then updates its row.
    EditSlide(window->Production().Albums[0], 1, [](TSlide& slide) { slide.Effect = 3; });
    Workspace().RefreshPhoto(1);
    // Walks the view's accessible children for the cell on `row` and reads its name; "no item"
    // when no cell matches.
    const auto itemName = [](QListView* view, int row) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            QAccessibleTableCellInterface* cell = item ? item->tableCellInterface() : nullptr;
            if (cell && cell->rowIndex() == row) return item->text(QAccessible::Name);
        }
        return QString("no item");
    };
    // The first photo keeps the effect it was added with, so its expected name is read from the
    // slide itself.
    EXPECT_EQ(itemName(grid, 0), "beach.png, " + EffectName(window->Production().Albums[0].Slide(0).Effect));
    EXPECT_EQ(itemName(grid, 1), "dog.png, " + EffectName(3));
    EXPECT_EQ(itemName(page->AlbumList(), 0), "Album1, 2 photos") << "a new album's caption";
    // ThumbText is set on the album directly, then the album's list entry is refreshed to show it.
    window->Production().Albums[0].ThumbText = "Holiday";
    Workspace().RefreshAlbumEntry(0);
    EXPECT_EQ(itemName(page->AlbumList(), 0), "Holiday, 2 photos");
}
