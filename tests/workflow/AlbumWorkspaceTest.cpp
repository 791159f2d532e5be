// The "Add Photos" page without widgets: the album workspace over a real
// project, menu control and thumbnail service; the UI thread's queue is the
// test's own.
#include "workflow/AlbumWorkspace.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
#include "production/DiscPlanner.h"
#include "production/MenuPictures.h"
#include "production/TDVDMenu.h"
#include "support/PostQueue.h"
#include "support/ScriptedPrompter.h"
#include "support/SlideEdits.h"
#include "support/TempEnvironment.h"
#include "workflow/AlbumCommands.h"
#include "workflow/AlbumWorkspaceView.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Stands in for the page's widgets: each callback the workspace makes is stored in a public field,
// so a test can check what the page would show after each step.
class RecordingView : public AlbumWorkspaceView {
public:
    void AddingStarted(bool cancellable) override {
        addingShown = true;
        addingCancellable = cancellable;
    }
    // Keeps every reported percent in order, so a test can read the last value the adding
    // reported.
    void AddingProgress(int percent) override { progress.push_back(percent); }
    void AddingFinished() override { addingShown = false; }
    void CurrentAlbumChanged(int album) override { currentAlbum = album; }
    void FocusPhoto(int row) override { focusedPhoto = row; }
    void SizeEstimateChanged(const QString& hint, int megabytes) override {
        sizeHint = hint;
        sizeBar = megabytes;
    }
    void PageChanged(int page) override { pages.push_back(page); }

    // Set by AddingStarted and cleared by AddingFinished; a test that reads it in between sees
    // whether the progress display is up.
    bool addingShown = false;
    bool addingCancellable = false;
    std::vector<int> progress;
    int currentAlbum = -1;
    int focusedPhoto = -1;
    QString sizeHint;
    // Stays -1 until the workspace reports a first size estimate, so a 0 here means an estimate of
    // zero megabytes was really sent.
    int sizeBar = -1;
    // Records every page the workspace switched to; back() is the latest.
    std::vector<int> pages;
};

class AlbumWorkspaceTest : public ::testing::Test {
protected:
    // The work folder and durations are set before the workspace is built, so the workspace sees
    // them from its construction on. The poster hands work to the fixture's queue, so nothing
    // posted runs until a test drains it.
    void SetUp() override {
        project.SetWorkFolder(env.File("work"));
        project.SetDurations(3, 2);
        workspace = std::make_unique<AlbumWorkspace>(project, menu, prompter, view, queue.Poster(),
                                                     env.File("thumbnails"));
    }

    // Writes a solid 64×48 picture into the temporary photo folder and returns its path; a failed
    // save fails the test but still returns the path. With a null format QImage::save picks the
    // format from the file suffix, so a name without a suffix needs an explicit format.
    QString Picture(const QString& name, QColor color = Qt::darkCyan, const char* format = nullptr) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(color);
        const QString path = photos.filePath(name);
        EXPECT_TRUE(picture.save(path, format)) << path.toStdString();
        return path;
    }
    // Writes raw bytes under the photo folder, for files that must not load as pictures; an empty
    // array gives a zero-length file.
    void WriteFile(const QString& name, const QByteArray& bytes) {
        QFile file(photos.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Lets the thumbnails arrive until no adding runs and every picture is in.
    void Settle() {
        // Drains posted work between checks for up to 20 seconds; the assertion fails the test if
        // an adding still runs or some grid row still has no decoration image at the deadline.
        ASSERT_TRUE(queue.DrainUntil(
            [&] {
                if (workspace->Adding()) return false;
                PhotoGridModel& grid = workspace->PhotoGrid();
                for (int row = 0; row < grid.rowCount(); ++row)
                    if (grid.data(grid.index(row), Qt::DecorationRole).value<QImage>().isNull()) return false;
                return true;
            },
            20s));
    }
    // Reduces an album's photo paths to bare file names, so expectations do not depend on the
    // temporary folder.
    QStringList FileNames(const TSlideLists& album) const {
        QStringList names;
        for (const QString& path : album.PhotoPaths())
            names.append(QFileInfo(path).fileName());
        return names;
    }
    // An album of `count` photos named p0.png ... without loading anything.
    void FillAlbum(int album, int count) {
        // Each photo added here points at the same p.png, which is rewritten on every call, with
        // effect code 9; the project is changed directly, and the tests call RebuildWorkspace
        // afterwards.
        const QString path = Picture("p.png");
        for (int i = 0; i < count; ++i)
            project.Albums[size_t(album)].AddPhoto(path, 9);
    }
    // Reads the album list's display text for one entry, such as "3 files - 00:00:15".
    QString Caption(int entry) {
        AlbumListModel& list = workspace->AlbumList();
        return list.data(list.index(entry), Qt::DisplayRole).toString();
    }

    TempEnvironment env;
    QTemporaryDir photos;
    TProject project;
    TDVDMenu menu;
    ScriptedPrompter prompter;
    RecordingView view;
    PostQueue queue;
    // Declared last, so it is destroyed before the project, menu, prompter, view and queue it was
    // built from.
    std::unique_ptr<AlbumWorkspace> workspace;
};

} // namespace

TEST_F(AlbumWorkspaceTest, AddDirectoryTakesPicturesInNameOrderAndSkipsWhatDoesNotLoad) {
    // broken.jpg and empty.png carry picture suffixes but cannot be decoded, and notes.txt has no
    // picture suffix; only a, b and c may end up in the album.
    QDir(photos.path()).mkdir("folder");
    Picture("folder/b.JPG", Qt::red, "JPEG");
    Picture("folder/a.png", Qt::green);
    Picture("folder/c.jpeg", Qt::blue, "JPEG");
    WriteFile("folder/broken.jpg", "not a picture");
    WriteFile("folder/empty.png", "");
    WriteFile("folder/notes.txt", "ignored");
    // The adding runs through posted work: right after the call only the progress display is up,
    // and the pictures arrive during Settle.
    workspace->AddDirectory(photos.filePath("folder"), true);
    EXPECT_TRUE(view.addingShown);
    EXPECT_TRUE(view.addingCancellable);
    Settle();

    const TSlideLists& album = project.Albums[0];
    // Name order puts a.png first even though b.JPG was written first, and the upper-case suffix
    // is accepted.
    EXPECT_EQ(FileNames(album), (QStringList{"a.png", "b.JPG", "c.jpeg"}));
    // Each photo added from the folder gets an effect code between 9 and 20.
    for (int code : EffectsOf(album)) {
        EXPECT_GE(code, 9);
        EXPECT_LE(code, 20);
    }
    EXPECT_FALSE(view.addingShown);
    EXPECT_TRUE(prompter.ShownPrompts().empty()) << "bad files are skipped without a message";
    EXPECT_EQ(view.currentAlbum, 0);
    EXPECT_EQ(workspace->PhotoGrid().rowCount(), 3);
    // With SetDurations(3, 2) the expected captions count five seconds per photo: 3 × 5 = 15 s
    // here, and 100 × 5 = 500 s = 00:08:20 in the size test.
    EXPECT_EQ(Caption(0), "3 files - 00:00:15");
    // The album list's picture arrives separately from the grid thumbnails that Settle waits for,
    // so it needs its own wait.
    ASSERT_TRUE(queue.DrainUntil([&] { return !workspace->AlbumList().Picture(0).isNull(); }, 20s));
    EXPECT_EQ(view.sizeHint, DiscPlanner::Plan(project).SizeText()) << "the size follows the adding";
    // The bar is in decimal megabytes with integer division: 1,499,999 predicted bytes show as 1.
    EXPECT_EQ(view.sizeBar, DiscPlanner::Plan(project).PredictedBytes() / 1'000'000);
}

TEST_F(AlbumWorkspaceTest, AddPicturesKeepsTheOrderGivenAndAddsToTheCurrentAlbum) {
    const QStringList first = {Picture("z.png"), Picture("y.png")};
    // The first call passes true and starts album 0; the second passes false and its pictures join
    // that same album, so the album count stays 1.
    workspace->AddPictures(first, true);
    Settle();
    // missing.png does not exist; it is dropped without a message, and x.png and w.png keep the
    // order given.
    workspace->AddPictures({Picture("x.png"), photos.filePath("missing.png"), Picture("w.png")}, false);
    Settle();
    EXPECT_EQ(FileNames(project.Albums[0]), (QStringList{"z.png", "y.png", "x.png", "w.png"}));
    EXPECT_EQ(project.AlbumCount(), 1);
    EXPECT_EQ(workspace->PhotoGrid().rowCount(), 4);
    EXPECT_EQ(view.progress.back(), 66); // the last of three files: 2 x 100 / 3
}

TEST_F(AlbumWorkspaceTest, CancelBeforeAnyPictureLeavesTheNewAlbumEmpty) {
    QStringList files;
    // The queue is not drained before CancelAdding, so nothing the adding posted has run and no
    // picture can have reached the album.
    for (int i = 0; i < 40; ++i)
        files.append(Picture(QString("p%1.png").arg(i)));
    workspace->AddPictures(files, true);
    workspace->CancelAdding(); // before any thumbnail arrived
    EXPECT_FALSE(view.addingShown);
    EXPECT_FALSE(workspace->Adding());
    // Runs whatever the adding had already posted; after the cancel none of it may put a photo
    // into the album.
    queue.Drain();
    EXPECT_EQ(project.Albums[0].PhotoCount(), 0);
    // The cancelled new album keeps its list entry, shown with zero files and zero time.
    EXPECT_EQ(workspace->AlbumList().EntryCount(), 1);
    EXPECT_EQ(Caption(0), "0 files - 00:00:00");
    // The empty entry is where the next new album goes: no gap between albums.
    workspace->AddPictures({Picture("next.png")}, true);
    Settle();
    // The next new album takes over the empty entry 0 instead of becoming entry 1.
    EXPECT_EQ(workspace->AlbumList().EntryCount(), 1);
    EXPECT_EQ(project.AlbumCount(), 1);
}

TEST_F(AlbumWorkspaceTest, NineAlbumsRefuseEveryNewOne) {
    // Nine albums with one photo each fill every allowed slot; RebuildWorkspace makes the
    // workspace read them.
    for (int album = 0; album < 9; ++album)
        FillAlbum(album, 1);
    workspace->RebuildWorkspace();
    EXPECT_FALSE(workspace->MayCreateAlbum());
    // Both ways of starting a new album are refused with the same note, and the prompter records
    // each message.
    workspace->AddPictures({Picture("tenth.png")}, true);
    workspace->ChooseAndAddDirectory(true);
    EXPECT_EQ(prompter.Messages(), QStringList(3, "Max 9 slideshow"));
    EXPECT_EQ(prompter.ShownPrompts().front().title, "Note");
    // Album 8 still holds only its one photo, so the refused picture went nowhere.
    EXPECT_EQ(project.Albums[8].PhotoCount(), 1);
    // With no room for a new album, the add target falls back to the current album.
    EXPECT_EQ(workspace->AddPhotoTarget(), AlbumWorkspace::AddTarget::CurrentAlbum);
}

TEST_F(AlbumWorkspaceTest, DeletingPhotosKeepsTheThumbnailOnItsPhoto) {
    struct Case {
        const char* name;
        QList<int> selection;
        int thumbBefore;
        int thumbAfter;
        QStringList left;
    };
    // Each case rebuilds album 0 as p0..p4, deletes the selected rows and checks the names left
    // and the new ThumbIndex. In the last case rows 0 and 2 lie before the thumbnail photo p3, so
    // its index drops by two, from 3 to 1; deleting the thumbnail photo itself puts the index on
    // 0.
    const Case cases[] = {
        {"before the thumbnail photo", {1}, 3, 2, {"p0", "p2", "p3", "p4"}},
        {"at the thumbnail photo", {3}, 3, 0, {"p0", "p1", "p2", "p4"}},
        {"after it", {4}, 3, 3, {"p0", "p1", "p2", "p3"}},
        {"several, in any selection order", {0, 4, 2}, 3, 1, {"p1", "p3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.Albums[0].ClearContents();
        for (int i = 0; i < 5; ++i)
            project.Albums[0].AddPhoto(Picture(QString("p%1").arg(i), QColor(50 * i, 0, 0), "PNG"), 9);
        // Set before the rebuild, so the workspace starts from this index.
        project.Albums[0].ThumbIndex = c.thumbBefore;
        workspace->RebuildWorkspace();
        workspace->DeletePhotos(c.selection);
        EXPECT_EQ(FileNames(project.Albums[0]), c.left);
        EXPECT_EQ(project.Albums[0].ThumbIndex, c.thumbAfter);
        EXPECT_EQ(workspace->PhotoGrid().rowCount(), c.left.size());
        EXPECT_EQ(project.Albums[0].PhotoCount(), c.left.size());
    }
    // Deleting the last photo deletes the album, and the last album leaves
    // an empty workspace.
    workspace->DeletePhotos({0, 1});
    EXPECT_EQ(project.AlbumCount(), 0);
    // -1 is the current album when no album exists.
    EXPECT_EQ(workspace->CurrentAlbum(), -1);
    EXPECT_EQ(workspace->AlbumList().EntryCount(), 0);
}

TEST_F(AlbumWorkspaceTest, DeletingTheFirstOfThreeAlbumsMovesTheOthersUpButNotTheirSlots) {
    // Album k gets k + 1 photos, ThumbIndex k, its own song, caption and ThumbX, and a brightness
    // of k on slide 0, so each field shows where it ended up after the delete.
    for (int album = 0; album < 3; ++album) {
        FillAlbum(album, album + 1);
        project.Albums[size_t(album)].ThumbIndex = album;
        project.Albums[size_t(album)].Musics = {QString("song%1.mp3").arg(album)};
        project.Albums[size_t(album)].ThumbText = QString("Button %1").arg(album + 1);
        project.Albums[size_t(album)].ThumbX = 10 * album;
        EditSlide(project.Albums[size_t(album)], 0, [&](TSlide& slide) { slide.Adjust.Brightness = album; });
    }
    workspace->RebuildWorkspace();
    workspace->SelectAlbum(0);
    // The deletion asks first; the scripted "Yes" answers that question.
    prompter.Script({"Yes"});
    workspace->DeleteSelectedAlbum();
    ASSERT_EQ(prompter.ShownPrompts().back().text, "Do you want to delete the album?");
    EXPECT_EQ(project.AlbumCount(), 2);
    // Photos, thumbnail index, music and slide adjustments shift up one slot, while ThumbText and
    // ThumbX stay with the slot: slot 0 now has 2 photos, ThumbIndex 1, song1.mp3 and brightness
    // 1, but still "Button 1" and ThumbX 0.
    for (int album = 0; album < 2; ++album) {
        const TSlideLists& slot = project.Albums[size_t(album)];
        EXPECT_EQ(slot.PhotoCount(), album + 2);
        EXPECT_EQ(slot.ThumbIndex, album + 1);
        EXPECT_EQ(slot.Musics, QStringList{QString("song%1.mp3").arg(album + 1)});
        EXPECT_EQ(slot.Slide(0).Adjust.Brightness, album + 1);
        EXPECT_EQ(slot.ThumbText, QString("Button %1").arg(album + 1)) << "captions stay with the slots";
        EXPECT_EQ(slot.ThumbX, 10 * album);
    }
    // Output file names stay tied to slot numbers, album0.mpg to album2.mpg, while the contents
    // move.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(project.Albums[size_t(slot)].OutputFile.endsWith(QString("/album%1.mpg").arg(slot)));
    // The freed last slot is emptied of photos and music.
    EXPECT_EQ(project.Albums[2].PhotoCount(), 0);
    EXPECT_TRUE(project.Albums[2].Musics.isEmpty());
    EXPECT_EQ(workspace->CurrentAlbum(), 0);
    EXPECT_EQ(workspace->AlbumList().EntryCount(), 2);
    // The current album stays 0, which is now the former album 1 with two photos.
    EXPECT_EQ(workspace->PhotoGrid().rowCount(), 2);
}

TEST_F(AlbumWorkspaceTest, MovingAlbumsAndDraggingPhotos) {
    FillAlbum(0, 1);
    FillAlbum(1, 7);
    workspace->RebuildWorkspace();
    // After the rebuild the last album, index 1, is the current one.
    ASSERT_EQ(workspace->CurrentAlbum(), 1);
    const QString first = project.Albums[0].OutputFile;
    // Moving up exchanges the contents of the two slots and, unlike a delete, their output files
    // too.
    workspace->MoveAlbum(-1);
    EXPECT_EQ(workspace->CurrentAlbum(), 0);
    EXPECT_EQ(view.currentAlbum, 0);
    EXPECT_EQ(project.Albums[0].PhotoCount(), 7);
    EXPECT_EQ(project.Albums[1].OutputFile, first) << "the output files are exchanged too";
    workspace->MoveAlbum(-1); // already the first: nothing
    EXPECT_EQ(workspace->CurrentAlbum(), 0);

    struct Case {
        int dragged, insertion, thumbBefore, thumbAfter;
        QList<int> order;
    };
    // Each row is {dragged, insertion, thumbBefore, thumbAfter, order}, and insertion counts
    // positions before the move. Dragging 2 to 5 puts photo 2 before old photo 5, at index 4, so a
    // thumbnail on photo 2 follows it from 2 to 4; dragging 5 to 2 pushes photo 3 from index 3 to
    // 4.
    const Case cases[] = {
        {5, 2, 3, 4, {0, 1, 5, 2, 3, 4, 6}},
        {2, 5, 2, 4, {0, 1, 3, 4, 2, 5, 6}},
        {2, 2, 1, 1, {0, 1, 2, 3, 4, 5, 6}},
    };
    // Taken after MoveAlbum, so it names the album that now holds seven photos.
    TSlideLists& album = project.Albums[0];
    for (const Case& c : cases) {
        for (int i = 0; i < 7; ++i) {
            // Path i and effect i + 1 tag each slide, so after the move both the order and whether
            // each effect code travelled with its photo can be read back.
            album.ReplaceSlide(i, {.Path = QString::number(i), .Effect = i + 1});
        }
        album.ThumbIndex = c.thumbBefore;
        workspace->MovePhotos({c.dragged}, c.insertion);
        QList<int> order, codes;
        for (int i = 0; i < 7; ++i) {
            order.append(album.Slide(i).Path.toInt());
            codes.append(album.Slide(i).Effect - 1);
        }
        EXPECT_EQ(order, c.order) << c.dragged << " before " << c.insertion;
        EXPECT_EQ(codes, c.order) << "the effect codes move with their photos";
        EXPECT_EQ(album.ThumbIndex, c.thumbAfter);
    }
}

// The size bar shows the disc the DVD run will make: the plan's size, and
// its lowered rate or the minutes to remove when it has them.
TEST_F(AlbumWorkspaceTest, SizeEstimateAndCaptions) {
    // With no album at all, the rebuild already sends an empty-disc estimate.
    workspace->RebuildWorkspace();
    EXPECT_EQ(view.sizeHint, "0.00 GB of 4.70 GB") << "no album, an empty disc";
    EXPECT_EQ(view.sizeBar, 0);
    // Album 0 gets 10 photos and album 1 gets 20; later FillAlbum calls append to these.
    FillAlbum(0, 10);
    FillAlbum(1, 20);
    workspace->RebuildWorkspace();
    const DiscPlan plan = DiscPlanner::Plan(project);
    EXPECT_EQ(view.sizeHint, plan.SizeText());
    EXPECT_TRUE(view.sizeHint.endsWith(" GB of 4.70 GB"));
    EXPECT_EQ(view.sizeBar, plan.PredictedBytes() / 1'000'000);
    EXPECT_GT(view.sizeBar, 0);

    // Longer durations and 1,050 more photos (1,060 in album 0) make the plan lower its video bit
    // rate, and the hint then names that rate in kbit/s.
    project.SetDurations(8, 2);
    FillAlbum(0, 1050); // three hours
    workspace->UpdateSizeEstimate();
    const DiscPlan lowered = DiscPlanner::Plan(project);
    ASSERT_TRUE(lowered.Lowered());
    EXPECT_EQ(view.sizeHint,
              lowered.SizeText() + QString(" - video at %1 kbit/s").arg(lowered.VideoBitRate() / 1000));
    // Album 1 reaches 1,220 photos and the plan no longer fits, so the hint ends with the minutes
    // to remove.
    FillAlbum(1, 1200); // six hours and more
    workspace->UpdateSizeEstimate();
    const DiscPlan refused = DiscPlanner::Plan(project);
    ASSERT_FALSE(refused.Fits());
    EXPECT_TRUE(view.sizeHint.endsWith(
        QString("too long for one DVD: remove %1 minutes").arg(refused.MinutesToRemove())))
        << view.sizeHint.toStdString();

    // Durations of 3 and 2 and a hundred copies of slide 0 give a known total; the caption is read
    // without calling RebuildWorkspace.
    project.SetDurations(3, 2);
    project.Albums[1].SetSlides(std::vector<TSlide>(100, project.Albums[1].Slide(0)));
    EXPECT_EQ(Caption(1), "100 files - 00:08:20");
}

TEST_F(AlbumWorkspaceTest, StepButtonRules) {
    bool producing = false, playing = false;
    // Both hooks are replaced with lambdas over local flags, so each step decides whether a DVD is
    // being made or the player is on.
    workspace->ProductionRunning = [&] { return producing; };
    workspace->PlayerPoweredOn = [&] { return playing; };
    struct Step {
        const char* name;
        int page;
        bool producing, playing;
        QString message; // empty: the page changes
    };
    // Without any album, the menu and burn pages are refused with the same message and page 1
    // stays shown.
    const Step withoutAlbums[] = {
        {"menu without an album", 2, false, false, "Please add photo to album"},
        {"burn without an album", 3, false, false, "Please add photo to album"},
    };
    for (const Step& step : withoutAlbums) {
        EXPECT_FALSE(workspace->ShowPage(step.page)) << step.name;
        EXPECT_EQ(prompter.Messages().back(), step.message) << step.name;
        EXPECT_EQ(workspace->Page(), 1);
    }
    FillAlbum(0, 2);
    workspace->RebuildWorkspace();
    // The steps run in order, each starting from the page the previous one left: a refusal keeps
    // the page and shows one message, while a change shows no message and is reported to the view.
    const Step steps[] = {
        {"to the menu", 2, false, false, ""},
        {"away from a playing preview", 1, false, true, "Please click \"Power OFF\" to stop preview"},
        {"to burn from the menu", 3, false, false, ""},
        {"back to photos while a DVD is made", 1, true, false, "Making dvd now..."},
        {"back to the menu while a DVD is made", 2, true, false, "Making dvd now..."},
        {"back to photos once it is made", 1, false, false, ""},
        {"straight to burn", 3, false, false, ""},
    };
    for (const Step& step : steps) {
        producing = step.producing;
        playing = step.playing;
        const int before = workspace->Page();
        // The message count before the step shows whether a changing step added a message.
        const qsizetype shown = prompter.Messages().size();
        const bool changed = workspace->ShowPage(step.page);
        EXPECT_EQ(changed, step.message.isEmpty()) << step.name;
        if (step.message.isEmpty()) {
            EXPECT_EQ(workspace->Page(), step.page) << step.name;
            EXPECT_EQ(view.pages.back(), step.page) << step.name;
            EXPECT_EQ(prompter.Messages().size(), shown) << step.name;
        } else {
            EXPECT_EQ(workspace->Page(), before) << step.name;
            EXPECT_EQ(prompter.Messages().back(), step.message) << step.name;
        }
    }
    // After FillAlbum(0, 2) and a rebuild, the menu control has one button for the one album.
    EXPECT_EQ(menu.GetCount(), 1) << "the menu control holds one button per album";
}

// The albums hold the menu buttons: a step that moves a button or changes
// its caption shows in the menu control when done, undone and redone, and a
// rebuild of the menu from the albums (the settings' OK) keeps it.
TEST_F(AlbumWorkspaceTest, TheMenuControlShowsTheButtonsAsTheAlbumsHoldThem) {
    FillAlbum(0, 2);
    workspace->RebuildWorkspace();
    // Showing the menu page first gives the button a starting position, which is kept in before.
    ASSERT_TRUE(workspace->ShowPage(2));
    const QPoint before(menu.ButtonX(0), menu.ButtonY(0));
    ProjectHistory& history = workspace->History();
    // Starts from the album's current fields, so only the button place and caption change.
    AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(project.Albums[0]);
    fields.ThumbX = 80;
    fields.ThumbY = 60;
    fields.ThumbText = "Our summer";
    history.Push(
        AlbumFieldsCommand::Make(history, 0, fields, "Move Button", AlbumFieldsCommand::Kind::ButtonPlace));
    // The album now stores 80 and 60 while the menu control reports 40 and 30: the test expects
    // the menu at half the album's coordinates.
    EXPECT_EQ(QPoint(menu.ButtonX(0), menu.ButtonY(0)), QPoint(40, 30));
    EXPECT_EQ(menu.Caption(0), "Our summer");
    // Rebuilding the whole menu from the albums must give the same place and caption as the
    // command did.
    RebuildMenu(project, menu);
    EXPECT_EQ(QPoint(menu.ButtonX(0), menu.ButtonY(0)), QPoint(40, 30));
    EXPECT_EQ(menu.Caption(0), "Our summer");
    // Undo must put the button back where it was and take the new caption away.
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(QPoint(menu.ButtonX(0), menu.ButtonY(0)), before);
    EXPECT_NE(menu.Caption(0), "Our summer");
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(QPoint(menu.ButtonX(0), menu.ButtonY(0)), QPoint(40, 30));
    // Leaving the page and coming back changes nothing.
    ASSERT_TRUE(workspace->ShowPage(1));
    ASSERT_TRUE(workspace->ShowPage(2));
    // Showing the menu page again must not write the menu's own coordinates back into the album's
    // fields.
    EXPECT_EQ(project.Albums[0].ThumbX, 80);
    EXPECT_EQ(QPoint(menu.ButtonX(0), menu.ButtonY(0)), QPoint(40, 30));
}

TEST_F(AlbumWorkspaceTest, ThumbPhotoAndAdjustedThumbnailsFollowTheRecords) {
    FillAlbum(0, 3);
    // Photo 2 now points at a white picture while the others stay dark cyan, so a red channel
    // above 240 identifies it.
    SetPhotoPath(project.Albums[0], 2, Picture("white.png", Qt::white));
    workspace->RebuildWorkspace();
    Settle();
    // The album list's picture must switch to photo 2; it is rebuilt through posted work, hence
    // the wait.
    workspace->SetThumbPhoto(2);
    EXPECT_EQ(project.Albums[0].ThumbIndex, 2);
    ASSERT_TRUE(queue.DrainUntil(
        [&] {
            const QImage entry = workspace->AlbumList().Picture(0);
            return !entry.isNull() && qRed(entry.pixel(entry.width() / 2, entry.height() / 2)) > 240;
        },
        20s));
    // A darker record shows on the grid entry once it is refreshed.
    EditSlide(project.Albums[0], 2, [&](TSlide& slide) { slide.Adjust.Brightness = -80; });
    // The record is edited directly, so RefreshPhoto is what requests a new grid thumbnail;
    // brightness -80 must bring the white centre's red below 200.
    workspace->RefreshPhoto(2);
    PhotoGridModel& grid = workspace->PhotoGrid();
    ASSERT_TRUE(queue.DrainUntil(
        [&] {
            const QImage entry = grid.data(grid.index(2), Qt::DecorationRole).value<QImage>();
            return !entry.isNull() && qRed(entry.pixel(entry.width() / 2, entry.height() / 2)) < 200;
        },
        20s));
}
