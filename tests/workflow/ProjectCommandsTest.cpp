// The project commands without widgets: a real production object, menu
// control and album workspace, the scripted prompter for the user.
#include "workflow/ProjectCommands.h"
#include "core/AppPaths.h"
#include "core/ProjectFile.h"
#include "core/VideoFormat.h"
#include "production/TDVDMenu.h"
#include "production/TDovodAZI.h"
#include "support/FlatPhoto.h"
#include "support/PostQueue.h"
#include "support/RunProgram.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "workflow/AlbumCommands.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/AlbumWorkspaceView.h"
#include "workflow/CaptionEditor.h"
#include "workflow/MenuEditor.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Keeps a folder from taking new files for its lifetime: its write permission
// is taken away, and where that does not bind (root) it is marked immutable
// as the file system allows. Locked() is false when neither works.
class FolderLock {
public:
    explicit FolderLock(const QString& folder) : folder_(folder) {
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // When the owner-only permissions already keep files out, chattr is not tried, so
        // immutable_ stays false and the destructor runs no chattr.
        if (!Writable()) return;
        // chattr +i marks the folder immutable; immutable_ records whether it worked, so the
        // destructor only undoes what this constructor did.
        immutable_ = RunProgram({"chattr", "+i", folder_}).ok();
    }
    ~FolderLock() {
        // The immutable mark is cleared before the permissions are changed, because an immutable
        // folder also refuses a permission change.
        if (immutable_) RunProgram({"chattr", "-i", folder_});
        // The owner's read, write and execute rights are set back whatever the folder had before
        // the lock, so the temporary environment can still add and remove files there.
        QFile::setPermissions(folder_,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Probes again on each call instead of trusting the steps taken in the constructor, because
    // root can pass the permission change.
    bool Locked() const { return !Writable(); }

private:
    // Tries it: root passes every permission check.
    bool Writable() const {
        // The probe is a real file created in the folder; if it can be opened for writing, it is
        // removed at once so the folder's listing stays as the test left it.
        QFile probe(folder_ + "/.probe");
        if (!probe.open(QIODevice::WriteOnly)) return false;
        probe.close();
        probe.remove();
        return true;
    }

    QString folder_;
    bool immutable_ = false;
};

// Every view callback is empty, so the workspace can add photos and change pages with no widgets.
class SilentView : public AlbumWorkspaceView {
public:
    void AddingStarted(bool) override {}
    void AddingProgress(int) override {}
    void AddingFinished() override {}
    void CurrentAlbumChanged(int) override {}
    void FocusPhoto(int) override {}
    void SizeEstimateChanged(const QString&, int) override {}
    void PageChanged(int) override {}
};

// A file that cannot be opened reads as an empty byte array, so comparisons stay meaningful when
// the file is gone.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ProjectCommandsTest : public ::testing::Test {
protected:
    // The work folder is set before the workspace is built, and the workspace before the commands,
    // which hold a reference to *workspace.
    void SetUp() override {
        production.SetWorkFolder(env.File("work"));
        workspace = std::make_unique<AlbumWorkspace>(production, menu, prompter, view, queue.Poster(),
                                                     env.File("thumbnails"));
        commands = std::make_unique<ProjectCommands>(production, menu, *workspace, prompter,
                                                     env.File("state/recent-projects"));
    }
    // Each scripted answer must have been taken by a prompt; an answer left over means a question
    // the test counted on never came.
    void TearDown() override { EXPECT_TRUE(prompter.AllAnswersUsed()); }

    // A project file of `albums` albums of `photos` photos each, the first
    // album captioned `caption`.
    QString WriteProject(const QString& name, int albums, int photos = 2, const QString& caption = "first") {
        // For name "show", 2 albums and 2 photos this writes show-0-0.png, show-0-1.png,
        // show-1-0.png and show-1-1.png as real images, plus show-music.png for album 0 only.
        TProject project;
        for (int album = 0; album < albums; ++album)
            for (int photo = 0; photo < photos; ++photo)
                project.Albums[album].AddPhoto(Photo(QString("%1-%2-%3.png").arg(name).arg(album).arg(photo)),
                                               9);
        project.Albums[0].ThumbText = caption;
        project.Albums[0].Musics = {Photo(name + "-music.png")};
        const QString path = env.File(name + ".ids");
        QString error;
        // EXPECT rather than ASSERT, since gtest's ASSERT needs a function that returns void, and
        // this one returns the path.
        EXPECT_TRUE(ProjectFile::Save(project, path, nullptr, &error)) << error.toStdString();
        return path;
    }
    QString Photo(const QString& name) { return WriteFlatPhoto(env.File(name), {64, 48}, Qt::darkCyan); }
    // An album caption changed as an undoable step.
    void EditCaption(int album, const QString& caption) {
        // Starts from the album's current fields so only the caption differs, and pushes the
        // change onto the workspace history, where the change tracking can see it.
        AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(production.Albums[size_t(album)]);
        fields.ThumbText = caption;
        workspace->History().Push(
            AlbumFieldsCommand::Make(workspace->History(), album, fields, "Edit Caption"));
    }
    // Opens a project through the "Open" command (nothing to save before).
    void OpenProject(const QString& path) {
        // The path is the answer to the open-file chooser; nothing else is scripted, so this only
        // works while the current project has no changes.
        prompter.Script({path});
        ASSERT_TRUE(commands->Open());
    }
    // Counts the albums the workspace lists, which can differ from what the production holds.
    int Albums() { return workspace->AlbumList().EntryCount(); }
    TProject Saved(const QString& path) {
        TProject saved;
        QString error;
        EXPECT_TRUE(ProjectFile::Load(saved, path, &error)) << error.toStdString();
        return saved;
    }
    // Gives the kind of every prompt shown so far, in the order shown.
    std::vector<QString> Kinds() const {
        std::vector<QString> kinds;
        for (const ScriptedPrompter::Shown& shown : prompter.ShownPrompts())
            kinds.push_back(shown.kind);
        return kinds;
    }

    // Members are destroyed in reverse order, so the commands and the workspace go before the
    // temporary environment whose files they use.
    TempEnvironment env;
    TDovodAZI production;
    TDVDMenu menu;
    ScriptedPrompter prompter;
    SilentView view;
    PostQueue queue;
    std::unique_ptr<AlbumWorkspace> workspace;
    std::unique_ptr<ProjectCommands> commands;
};

} // namespace

TEST_F(ProjectCommandsTest, NewOnAnEmptyProjectAsksNothing) {
    // An empty project has nothing to lose, so New shows no save question.
    EXPECT_TRUE(commands->New());
    EXPECT_TRUE(prompter.ShownPrompts().empty());
}

TEST_F(ProjectCommandsTest, NewEmptiesThePhotosKeepsTheMusicAndStartsTheMenuAfresh) {
    const QString show = WriteProject("show", 2);
    {
        // The file is reloaded and saved with a moved button, a bigger font and its own menu
        // picture, so New has menu settings to reset.
        TProject withMenu;
        QString error;
        ASSERT_TRUE(ProjectFile::Load(withMenu, show, &error));
        withMenu.Albums[0].ThumbX = 400;
        withMenu.Albums[1].ThumbFont.Size = 30;
        withMenu.MenuImage = Photo("my background.png");
        ASSERT_TRUE(ProjectFile::Save(withMenu, show, nullptr, &error));
    }
    OpenProject(show);
    ASSERT_EQ(production.MenuImage, env.File("my background.png"));
    // The edit goes through the history, so New must ask; "No" drops it.
    EditCaption(1, "edited");
    prompter.Script({"No"});
    ASSERT_TRUE(commands->New());
    EXPECT_EQ(Albums(), 0);
    EXPECT_EQ(production.AlbumCount(), 0);
    // Album slot 0 still exists after New but holds no photos, while its music entry survives.
    EXPECT_EQ(production.Albums[0].PhotoCount(), 0);
    EXPECT_EQ(production.Albums[0].Musics.size(), 1);
    // A newly built production serves as the reference for each album's default button place and
    // font.
    const TDovodAZI fresh;
    for (int album : {0, 1}) {
        EXPECT_EQ(production.Albums[album].ThumbText, "") << "the old captions would come back on the disc";
        EXPECT_EQ(production.Albums[album].ThumbFont.Size, fresh.Albums[album].ThumbFont.Size);
        EXPECT_EQ(production.Albums[album].ThumbX, fresh.Albums[album].ThumbX);
        EXPECT_EQ(production.Albums[album].ThumbY, fresh.Albums[album].ThumbY);
    }
    EXPECT_EQ(production.MenuImage, AppPaths::StartMenuPicture());
    EXPECT_FALSE(production.MenuImage.isEmpty());
    EXPECT_TRUE(commands->CurrentFile().isEmpty());
    // The save question is the last prompt shown, so its text, title and kind can be checked here.
    const ScriptedPrompter::Shown& question = prompter.ShownPrompts().back();
    EXPECT_EQ(question.text, "The project has changed.\nDo you want to save the changes?");
    EXPECT_EQ(question.title, "Confirm");
    EXPECT_EQ(question.kind, "questionYesNoCancel");
}

TEST_F(ProjectCommandsTest, SaveWritesTheFileLastOpenedOrSaved) {
    const QString a = WriteProject("a", 1);
    OpenProject(a);
    // The file is removed first, so the later load proves that Save wrote it again rather than
    // leaving the old copy.
    QFile::remove(a);
    ASSERT_TRUE(commands->Save());
    EXPECT_EQ(Saved(a).AlbumCount(), 1) << "Open a.ids, Save: a.ids is written again";

    const QString b = env.File("b.ids");
    prompter.Script({b});
    ASSERT_TRUE(commands->SaveAs());
    const QByteArray bBefore = ReadAll(b);
    const QString c = WriteProject("c", 3);
    // Save As has just made the project clean, so Open asks only for the file.
    prompter.Script({c}); // b.ids was just saved: nothing to ask
    ASSERT_TRUE(commands->Open());
    production.Albums[0].ThumbText = "changed";
    ASSERT_TRUE(commands->Save());
    EXPECT_EQ(Saved(c).Albums[0].ThumbText, "changed") << "Save writes c.ids";
    EXPECT_EQ(ReadAll(b), bBefore) << "b.ids is untouched";
    EXPECT_EQ(commands->CurrentFile(), c);
    // The recent list runs newest first: c was opened last, b saved before it, a opened first.
    EXPECT_EQ(commands->RecentFiles(), (QStringList{c, b, a}));
}

TEST_F(ProjectCommandsTest, SaveAsAddsTheExtensionAndAsksBeforeReplacingThatFile) {
    OpenProject(WriteProject("show", 1));
    prompter.Script({env.File("myshow")});
    // "myshow" is given without an extension; the command writes myshow.ids and no bare myshow.
    ASSERT_TRUE(commands->SaveAs());
    EXPECT_TRUE(QFileInfo(env.File("myshow.ids")).isFile());
    EXPECT_FALSE(QFileInfo::exists(env.File("myshow")));
    EXPECT_EQ(commands->CurrentFile(), env.File("myshow.ids"));

    // myshow.ids exists now: the name typed without extension asks first.
    production.Albums[0].ThumbText = "second";
    // The typed name gains .ids and so hits the existing file; "No" to the replace question
    // cancels, and the file keeps "first".
    prompter.Script({env.File("myshow"), "No"});
    EXPECT_FALSE(commands->SaveAs());
    EXPECT_EQ(Saved(env.File("myshow.ids")).Albums[0].ThumbText, "first");
    prompter.Script({env.File("myshow"), "Yes"});
    EXPECT_TRUE(commands->SaveAs());
    EXPECT_EQ(Saved(env.File("myshow.ids")).Albums[0].ThumbText, "second");
}

TEST_F(ProjectCommandsTest, SaveOfAnEmptyProjectWritesNothing) {
    // Save and Save As are each tried once on an empty project; each shows only the "No Image in
    // Project" message.
    for (bool saveAs : {false, true}) {
        EXPECT_FALSE(saveAs ? commands->SaveAs() : commands->Save());
        const ScriptedPrompter::Shown& shown = prompter.ShownPrompts().back();
        EXPECT_EQ(shown.kind, "message");
        EXPECT_EQ(shown.text, "No Image in Project");
        EXPECT_EQ(shown.title, "Can't save");
    }
    // Two prompts in all means Save As never opened its file chooser before refusing.
    EXPECT_EQ(prompter.ShownPrompts().size(), 2u);
}

// The albums hold the buttons edited on the "Edit Menu" page: a caption typed
// in its dialog is saved from there; the clean state alone says whether the
// project has changed, so Save then Undo asks again and Redo back asks not.
TEST_F(ProjectCommandsTest, ACaptionEditedOnTheMenuPageIsSavedAndTheCleanStateFollowsUndo) {
    const QString path = WriteProject("show", 2);
    OpenProject(path);
    // Page 2 is the menu page; the caption editor is tied to the workspace history so its edit is
    // undoable and counted.
    ASSERT_TRUE(workspace->ShowPage(2));
    CaptionEditor caption(menu, prompter);
    caption.History = &workspace->History();
    caption.Open(0);
    CaptionEditor::Controls controls = caption.Shown();
    controls.caption = "edited on the page";
    caption.Edit(controls);
    EXPECT_TRUE(commands->HasChanges());
    ASSERT_TRUE(commands->Save());
    EXPECT_EQ(Saved(path).Albums[0].ThumbText, "edited on the page");
    EXPECT_FALSE(commands->HasChanges());
    // Undo after the save moves away from the saved state, so the project counts as changed again.
    ASSERT_TRUE(workspace->History().Undo());
    EXPECT_EQ(menu.Caption(0), "first");
    EXPECT_TRUE(commands->HasChanges());
    ASSERT_TRUE(workspace->History().Redo());
    EXPECT_FALSE(commands->HasChanges()) << "back at what was saved";
    // With nothing changed, AskToSave returns true without taking a scripted answer.
    EXPECT_TRUE(commands->AskToSave()) << "nothing asked";

    ASSERT_TRUE(workspace->ShowPage(1));
    AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(production.Albums[1]);
    fields.ThumbText = "edited in the album";
    // This edit is made on the album page; after Save both the file and menu control 1 show the
    // new caption.
    workspace->History().Push(AlbumFieldsCommand::Make(workspace->History(), 1, fields, "Edit Caption"));
    ASSERT_TRUE(commands->Save());
    EXPECT_EQ(Saved(path).Albums[1].ThumbText, "edited in the album");
    EXPECT_EQ(menu.Caption(1), "edited in the album");
}

// A button placed over the menu's edges in the file (an older version let it
// be dragged there) is saved inside the menu from every page, as the menu
// page shows it, and the control holds the same place.
TEST_F(ProjectCommandsTest, SaveFromAnyPageKeepsTheMenuButtonsInsideTheMenu) {
    // Pages 1, 3 and 2 in turn; each round rewrites edges.ids with buttons outside the menu and
    // opens it again.
    for (const int page : {1, 3, 2}) {
        TProject project = Saved(WriteProject("edges", 3));
        project.Albums[0].ThumbX = -400;
        project.Albums[0].ThumbY = 900;
        project.Albums[1].ThumbX = 5000;
        const QString path = env.File("edges.ids");
        QString error;
        ASSERT_TRUE(ProjectFile::Save(project, path, nullptr, &error)) << error.toStdString();
        OpenProject(path);
        if (page != 1) ASSERT_TRUE(workspace->ShowPage(page)) << page;
        ASSERT_TRUE(commands->Save()) << page;
        const TProject saved = Saved(path);
        // The file expects -400 to become 0, Y 900 to become 480 − 80 = 400 and X 5000 to become
        // 640 − 100 = 540.
        EXPECT_EQ(saved.Albums[0].ThumbX, 0) << page;
        EXPECT_EQ(saved.Albums[0].ThumbY, 480 - 80) << page;
        EXPECT_EQ(saved.Albums[1].ThumbX, 640 - 100) << page;
        // Album 2's button was already inside, so it keeps the default place of a new project.
        EXPECT_EQ(saved.Albums[2].ThumbX, TProject().Albums[2].ThumbX) << page; // left where it was
        // The control holds half the file's coordinate: 270 for the file's 540.
        EXPECT_EQ(menu.ButtonX(1) * 2, 640 - 100) << page;
        EXPECT_FALSE(commands->HasChanges()) << page;
        // Each round goes back to page 1 so the next one starts from the same page.
        if (page != 1) ASSERT_TRUE(workspace->ShowPage(1)) << page;
    }
}

// Yes, then a cancelled save dialog: the command is cancelled instead of
// dropping the unsaved project.
TEST_F(ProjectCommandsTest, YesThenACancelledSaveDialogCancelsTheCommand) {
    WriteProject("other", 3);
    // Adding runs through the post queue; it is drained until adding ends, for at most 20 seconds.
    workspace->AddPictures({Photo("unsaved.png")}, true);
    ASSERT_TRUE(queue.DrainUntil([&] { return !workspace->Adding(); }, std::chrono::seconds(20)));
    for (const char* command : {"New", "Open", "AskToSave"}) {
        ASSERT_EQ(Albums(), 1);
        // "Yes" answers the save question and the empty string cancels the save dialog that
        // follows.
        prompter.Script({"Yes", ""});
        const QString name = command;
        const bool done = name == "New"    ? commands->New()
                          : name == "Open" ? commands->Open()
                                           : commands->AskToSave();
        EXPECT_FALSE(done) << command;
        EXPECT_EQ(Albums(), 1) << command;
        // The save chooser is the last prompt, so Open never got to show its own file chooser.
        EXPECT_EQ(Kinds().back(), "chooseSaveFile") << command;
    }
}

TEST_F(ProjectCommandsTest, AFileThatDoesNotLoadIsReportedAndTheProjectStays) {
    const QString good = WriteProject("good", 2);
    OpenProject(good);
    const QString notProject = env.File("notes.ids");
    QFile text(notProject);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some text\n");
    text.close();
    const QString badNumber = env.File("bad.ids");
    QFile bad(badNumber);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("[Slides]\nCount=x\n");
    bad.close();
    const QString unreadable = env.File("unreadable.ids");
    QFile::copy(good, unreadable);
    // Only write permission is left, so a normal user cannot read the copy.
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    // Root reads any file; a folder under a project's name is refused for everyone.
    const QString folder = env.File("folder.ids");
    QDir().mkpath(folder);

    const std::pair<QString, QString> cases[] = {
        {notProject, "is not a Quendra DVD Slideshow project"},
        {badNumber, "bad.ids"},
        {unreadable, "Cannot read"},
        {folder, "is a folder, not a file"},
        {env.File("gone.ids"), "does not exist"},
    };
    for (const auto& [path, expected] : cases) {
        // Root can still read it, so that case is skipped there.
        if (path == unreadable && QFileInfo(unreadable).isReadable()) continue; // running as root
        // Each failure must leave the open project, its two albums and its file name as they were.
        EXPECT_FALSE(commands->Load(path)) << path.toStdString();
        EXPECT_TRUE(prompter.Messages().back().contains(expected))
            << prompter.Messages().back().toStdString();
        EXPECT_EQ(Albums(), 2);
        EXPECT_EQ(production.AlbumCount(), 2);
        EXPECT_EQ(commands->CurrentFile(), good);
    }
}

// A photo on a disk that is not plugged in stays in the project: shown as
// missing in the grid and written back by the next save.
TEST_F(ProjectCommandsTest, AMissingPhotoIsNamedShownAsMissingAndSavedBack) {
    const QString path = WriteProject("show", 1, 3);
    const QString gone = env.File("show-0-1.png");
    // The second photo and the music are deleted, so the load finds 2 missing files.
    QFile::remove(gone);
    QFile::remove(env.File("show-music.png"));
    ASSERT_TRUE(commands->Load(path));
    // The missing photo keeps its path in the album, while the music list comes back empty.
    EXPECT_EQ(production.Albums[0].Slide(1).Path, gone);
    EXPECT_TRUE(production.Albums[0].Musics.isEmpty());
    const ScriptedPrompter::Shown& note = prompter.ShownPrompts().back();
    EXPECT_EQ(note.title, "Note");
    EXPECT_TRUE(note.text.startsWith("2 file(s)")) << note.text.toStdString();
    EXPECT_TRUE(note.text.contains(gone));
    EXPECT_TRUE(note.text.contains(env.File("show-music.png")));
    EXPECT_TRUE(note.text.contains("stay in the project")) << note.text.toStdString();

    PhotoGridModel& grid = workspace->PhotoGrid();
    ASSERT_EQ(grid.rowCount(), 3);
    auto shown = [&](int row, int role) { return grid.data(grid.index(row), role); };
    // The missing mark is set in the background, so the queue is drained until row 1 shows it.
    ASSERT_TRUE(queue.DrainUntil([&] { return !shown(1, PhotoGridModel::MissingRole).toString().isEmpty(); },
                                 std::chrono::seconds(20)));
    EXPECT_EQ(shown(1, PhotoGridModel::MissingRole).toString(), PhotoGridModel::kMissingText);
    EXPECT_EQ(shown(1, Qt::DisplayRole).toString(), "show-0-1.png");
    EXPECT_TRUE(shown(1, Qt::AccessibleTextRole).toString().contains("not found"));
    // Row 2's image exists; once its thumbnail arrives it must carry no missing text.
    ASSERT_TRUE(queue.DrainUntil([&] { return !shown(2, Qt::DecorationRole).value<QImage>().isNull(); },
                                 std::chrono::seconds(20)));
    EXPECT_TRUE(shown(2, PhotoGridModel::MissingRole).toString().isEmpty());

    ASSERT_TRUE(commands->Save());
    // The path of the absent photo is written back unchanged.
    EXPECT_EQ(Saved(path).Albums[0].Slide(1).Path, gone);
}

TEST_F(ProjectCommandsTest, ASaveIntoAReadOnlyFolderSaysSoAndKeepsTheOldFile) {
    QDir().mkpath(env.File("locked"));
    const QString path = env.File("locked/show.ids");
    QFile::copy(WriteProject("show", 2), path);
    OpenProject(path);
    const QByteArray before = ReadAll(path);
    {
        // The lock lives in this block only, so the folder is writable again for the later reads
        // and for cleanup.
        const FolderLock lock(env.File("locked"));
        // If neither permissions nor the immutable mark keep files out, the test cannot show a
        // failed save and is skipped.
        if (!lock.Locked()) GTEST_SKIP() << "this file system lets root write into any folder";
        production.Albums[0].ThumbText = "changed";
        EXPECT_FALSE(commands->Save());
    }
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(prompter.Messages().back().startsWith("The project was not saved."));
}

TEST_F(ProjectCommandsTest, RecentProjectsKeepTheLastFewThatStillExist) {
    QStringList written;
    for (int i = 0; i < RecentProjects::kMaxEntries + 2; ++i) {
        // Prepending keeps written newest first, matching the order of the recent list.
        written.prepend(WriteProject(QString("p%1").arg(i), 1));
        ASSERT_TRUE(commands->Load(written.front()));
    }
    // Only the newest kMaxEntries remain.
    EXPECT_EQ(commands->RecentFiles(), written.mid(0, RecentProjects::kMaxEntries));
    QFile::remove(written[1]);
    // Reopening written[3] moves it to the front; the expected list leaves out the deleted
    // written[1] and takes in written[5].
    ASSERT_TRUE(commands->Load(written[3]));
    EXPECT_EQ(commands->RecentFiles(),
              (QStringList{written[3], written[0], written[2], written[4], written[5]}));
}

// A project opened by its path (the command line, the file manager, another
// start, the recent list) is opened as by "Open": its name is remembered, it
// has no changes, the save question comes first when the current project has
// changes, and Save writes it without asking.
TEST_F(ProjectCommandsTest, OpeningByPathIsOpen) {
    const QString a = WriteProject("a", 1);
    OpenProject(a);
    EXPECT_FALSE(commands->HasChanges());
    EditCaption(0, "edited a");
    EXPECT_TRUE(commands->HasChanges());
    const QString b = WriteProject("b", 2);
    prompter.Script({"Cancel"});
    // "Cancel" to the save question stops the open: a stays current with its edit.
    EXPECT_FALSE(commands->OpenPath(b));
    EXPECT_EQ(commands->CurrentFile(), a);
    EXPECT_EQ(production.Albums[0].ThumbText, "edited a");
    prompter.Script({"No"});
    // "No" drops the edit, and b opens clean.
    ASSERT_TRUE(commands->OpenPath(b));
    EXPECT_EQ(commands->CurrentFile(), b);
    EXPECT_FALSE(commands->HasChanges());
    EXPECT_TRUE(commands->AskToSave()) << "nothing to ask about";

    EditCaption(1, "edited b");
    ASSERT_TRUE(commands->Save());
    EXPECT_EQ(Saved(b).Albums[1].ThumbText, "edited b");
    EXPECT_FALSE(commands->HasChanges());
    const std::vector<QString> kinds = Kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "chooseSaveFile"), 0);
    // The two questions are the Cancel and No answers above; Save on b never showed a chooser.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "questionYesNoCancel"), 2); // Cancel, No

    // The menu page's edits count as changes too.
    ASSERT_TRUE(workspace->ShowPage(2));
    // Saving on the menu page first makes the project clean before the nudge.
    ASSERT_TRUE(commands->Save());
    EXPECT_FALSE(commands->HasChanges());
    MenuEditor editor(production, menu, prompter, queue.Poster(), env.File("menuback"),
                      env.File("thumbnails"));
    editor.History = &workspace->History();
    menu.SelectButton(0);
    // The nudge is recorded as a change because the editor's history is the workspace history.
    menu.NudgeButton(4, 0); // the arrow keys
    EXPECT_TRUE(commands->HasChanges()) << "nothing bypasses the history";
}
