// Every edit of albums and photos as a step of the project's history: each
// command is done, undone and redone on a real workspace, and the whole
// project (the bytes a save would write) must be what it was before and
// after; the clean state follows saves, and small steps of one kind merge.
#include "workflow/ProjectHistory.h"
#include "core/EffectCodes.h"
#include "core/ProjectFile.h"
#include "core/SlideTiming.h"
#include "core/TProject.h"
#include "production/TDVDMenu.h"
#include "render/Adjustments.h"
#include "support/FlatPhoto.h"
#include "support/PostQueue.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "workflow/AdjustEditor.h"
#include "workflow/AlbumCommands.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/AlbumWorkspaceView.h"
#include "workflow/CaptionEditor.h"
#include "workflow/EffectPicker.h"
#include "workflow/MenuEditor.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <future>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Records only the album and the photo selection the workspace reports, so a test can check what
// an undo brought into view; the notices about adding, size estimates and pages are dropped.
class QuietView : public AlbumWorkspaceView {
public:
    void AddingStarted(bool) override {}
    void AddingProgress(int) override {}
    void AddingFinished() override {}
    void CurrentAlbumChanged(int album) override { currentAlbum = album; }
    // A focused photo becomes a selection of that one row, so `selection` holds the last focus or
    // selection, whichever came last.
    void FocusPhoto(int row) override { selection = {row}; }
    void SelectPhotos(const QList<int>& rows) override { selection = rows; }
    void SizeEstimateChanged(const QString&, int) override {}
    void PageChanged(int) override {}

    // Stays -1 until the workspace reports an album.
    int currentAlbum = -1;
    QList<int> selection;
};

// Builds one project of three albums and a menu folder, with the workspace and the menu editor
// pushing into the same history, so one undo stack holds album and menu steps alike.
class ProjectHistoryTest : public ::testing::Test {
public:
    // SetUp also runs again for each case of the table test, so both editors are dropped before
    // the project they were built with is replaced, and built anew after it.
    void SetUp() override {
        menuEditor.reset();
        workspace.reset();
        // A fresh project each time keeps one case's edits out of the next.
        project = TProject();
        project.SetWorkFolder(env.File("work"));
        project.SetDurations(3, 2);
        // Work the workspace posts goes to `queue` and runs only when a test drains it.
        workspace = std::make_unique<AlbumWorkspace>(project, menu, prompter, view, queue.Poster(),
                                                     env.File("thumbnails"));
        // Three albums of 4, 3 and 2 photos with effects, records and music.
        const int counts[] = {4, 3, 2};
        for (int album = 0; album < 3; ++album) {
            TSlideLists& slides = project.Albums[size_t(album)];
            for (int photo = 0; photo < counts[album]; ++photo) {
                // Effects 9 + photo give the first album 9, 10, 11 and 12, and brightness 10 *
                // photo gives 0, 10, 20 and 30, so photos differ and an effect or adjustment
                // command changes the saved bytes.
                TSlide slide{.Path = Picture(QString("a%1p%2.png").arg(album).arg(photo)),
                             .Effect = 9 + photo};
                slide.Adjust.Brightness = 10 * photo;
                slide.Adjust.Texts[0].Caption = QString("text %1").arg(photo);
                slides.InsertSlide(photo, slide);
            }
            // The last photo is each album's thumbnail: rows 3, 2 and 1.
            slides.ThumbIndex = counts[album] - 1;
            // Only the path is set here; the song file exists only once a test touches it, which
            // the fit-to-music tests rely on.
            slides.Musics = {env.File(QString("song%1.mp3").arg(album))};
            slides.OutputFile = env.File(QString("album%1.mpg").arg(album));
            slides.ThumbText = QString("Album %1").arg(album + 1);
        }
        project.MenuAudios = {env.File("menu song.mp3")};
        // The second button was dragged away from its place once.
        project.Albums[1].ThumbX += 40;
        // Three menu pictures, the first the background with a title in its
        // side file.
        QDir(menuFolder).removeRecursively();
        // The folder was emptied just before, because earlier cases of the table add and delete
        // menu pictures in it.
        ASSERT_TRUE(QDir().mkpath(menuFolder));
        // Different colours give each picture different bytes, so State tells them apart.
        const QColor colors[] = {Qt::darkBlue, Qt::darkRed, Qt::darkYellow};
        for (int i = 0; i < 3; ++i)
            WriteFlatPhoto(MenuPicture(i), {64, 48}, colors[i]);
        TAdjust title;
        title.Texts[0].Caption = "Our holidays";
        ASSERT_TRUE(WriteSideFile(title, MenuPicture(0)));
        project.MenuImage = MenuPicture(0);
        menuEditor = std::make_unique<MenuEditor>(project, menu, prompter, queue.Poster(), menuFolder,
                                                  env.File("thumbnails"));
        // The menu editor's steps go onto the workspace's history.
        menuEditor->History = &History();
        menuEditor->LoadPictures();
        workspace->RebuildWorkspace();
        // Cases act on album 0 unless they select another album.
        workspace->SelectAlbum(0);
    }
    // Names 01.jpg, 02.jpg and 03.jpg for i = 0, 1 and 2.
    QString MenuPicture(int i) const { return QDir(menuFolder).filePath(QString("0%1.jpg").arg(i + 1)); }
    // The project as a save writes it and the menu picture folder (names and
    // a digest of each file's bytes).
    std::string State() const {
        // Adding, deleting or rewriting a menu picture changes this string even when the project
        // bytes stay the same.
        QByteArray state = Saved();
        const QDir folder(menuFolder);
        // Sorting by name keeps the lines in one order, so equal folders give equal strings.
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            const QByteArray bytes =
                file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
            state += "\n" + name.toUtf8() + " " +
                     QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
        }
        return state.toStdString();
    }
    // Drags button `button` by (dx, dy) with the mouse, as the menu widget
    // hands the events on.
    void DragButton(int button, int dx, int dy) {
        // The press starts at the button's centre: for a button at (100, 60) with a 64 x 48
        // thumbnail and dx = 30, it is (132, 84), the moves go to x = 138, 144 and so on up to
        // 162, and the release comes at (162, 84 + dy).
        const QImage picture = menu.Thumbnail(button);
        const int x = menu.ButtonX(button) + picture.width() / 2;
        const int y = menu.ButtonY(button) + picture.height() / 2;
        menu.MouseMove(x, y, true);
        for (int step = 1; step <= 5; ++step)
            menu.MouseMove(x + dx * step / 5, y + dy * step / 5, true);
        menu.MouseUp1(x + dx, y + dy, true);
    }
    // Writes a 32 x 24 green picture into the temporary photo folder; EXPECT, not ASSERT, because
    // gtest's ASSERT macros only work in functions that return void.
    QString Picture(const QString& name) {
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = photos.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    // Opening for writing creates an empty file, so the music path exists; the music's length
    // comes from the callback the tests pass.
    static void Touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Runs posted work until the workspace stops adding, failing after 20 seconds.
    void Settle() {
        ASSERT_TRUE(queue.DrainUntil([&] { return !workspace->Adding(); }, 20s));
    }
    // "Fit to Music" with music files of the lengths `length` gives, until
    // its step came (or its message).
    void FitToMusic(const std::function<int(const QString&)>& length) {
        // The call returns before the lengths are read; the result arrives through the queue.
        workspace->FitToMusic(length);
        ASSERT_TRUE(queue.DrainUntil([&] { return !workspace->FittingToMusic(); }, 20s));
    }
    // The bytes ProjectFile would write for the project now.
    QByteArray Saved() const { return ProjectFile::ToBytes(project); }
    ProjectHistory& History() { return workspace->History(); }

    TempEnvironment env;
    QTemporaryDir photos;
    TProject project;
    TDVDMenu menu;
    ScriptedPrompter prompter;
    QuietView view;
    PostQueue queue;
    // Pointers, so SetUp can destroy and rebuild the editors around a new project.
    std::unique_ptr<AlbumWorkspace> workspace;
    // Members are built in the order they are declared, so `env` exists when this path is made.
    QString menuFolder = env.File("menuback");
    std::unique_ptr<MenuEditor> menuEditor;
};

} // namespace

// Each case starts from a fresh SetUp, acts once, and must add exactly one step with the expected
// name. Undo, redo and undo again must bring back the exact State before and after, and no message
// may appear.
TEST_F(ProjectHistoryTest, EveryCommandUndoesToTheProjectBeforeAndRedoesToTheOneAfter) {
    struct Case {
        const char* name;
        std::function<void(ProjectHistoryTest&)> act;
        QString stepName;
    };
    // Opens the effect picker on album 0, photo 1, chooses `code` and accepts.
    const auto pick = [](ProjectHistoryTest& t, int code) {
        EffectPicker picker(t.History(), t.prompter, t.queue.Poster());
        picker.Open(0, 1);
        picker.Choose(code);
        picker.Accept();
    };
    // The cases include rows passed out of order, all four photos of album 0 (which deletes the
    // album too), album 0's thumbnail at row 3 moved to row 1, and empty music lists for album 1
    // and for the menu.
    const Case cases[] = {
        {"delete a photo", [](ProjectHistoryTest& t) { t.workspace->DeletePhotos({1}); }, "Delete Photo"},
        {"delete photos",
         [](ProjectHistoryTest& t) {
             // The name counts the rows: two rows give "Delete 2 Photos".
             t.workspace->DeletePhotos({3, 0});
         },
         "Delete 2 Photos"},
        {"delete every photo of an album",
         [](ProjectHistoryTest& t) {
             t.workspace->DeletePhotos({0, 1, 2, 3});
         },
         "Delete 4 Photos"},
        {"move a photo", [](ProjectHistoryTest& t) { t.workspace->MovePhotos({0}, 3); }, "Move Photo"},
        {"move the thumbnail photo", [](ProjectHistoryTest& t) { t.workspace->MovePhotos({3}, 1); },
         "Move Photo"},
        {"choose the thumbnail", [](ProjectHistoryTest& t) { t.workspace->SetThumbPhoto(1); },
         "Set Thumbnail"},
        {"delete an album",
         [](ProjectHistoryTest& t) {
             // Deleting an album between others and deleting the last one (index 2) are separate
             // cases.
             t.workspace->SelectAlbum(1);
             t.workspace->DeleteAlbum();
         },
         "Delete Album"},
        {"delete the last album",
         [](ProjectHistoryTest& t) {
             t.workspace->SelectAlbum(2);
             t.workspace->DeleteAlbum();
         },
         "Delete Album"},
        {"move an album down", [](ProjectHistoryTest& t) { t.workspace->MoveAlbum(+1); }, "Move Album Down"},
        {"effect of one photo", [&](ProjectHistoryTest& t) { pick(t, 3); }, "Photo Effect"},
        {"set all photos' effect",
         [](ProjectHistoryTest& t) {
             // The one answer the prompter gives to the question asked before every photo changes.
             t.prompter.Script({"Yes"});
             EffectPicker picker(t.History(), t.prompter, t.queue.Poster());
             picker.Open(0, 0);
             picker.Choose(4);
             picker.SetAllToCurrent();
         },
         "Set All Photos Effect"},
        {"random effects",
         [](ProjectHistoryTest& t) {
             t.prompter.Script({"Yes"});
             EffectPicker picker(t.History(), t.prompter, t.queue.Poster());
             picker.Open(0, 0);
             picker.RandomizeAll();
         },
         "Random All Photos Effect"},
        {"adjust OK on a selection",
         [](ProjectHistoryTest& t) {
             AdjustEditor editor(t.History(), t.prompter);
             // Opened on photo 2, and the contrast is accepted for rows 0 and 2 together.
             editor.Open(0, 2);
             editor.SetValue(AdjustEditor::Control::Contrast, -30);
             editor.Accept({0, 2});
         },
         "Adjust"},
        {"reset all photos",
         [](ProjectHistoryTest& t) {
             t.prompter.Script({"Yes"});
             AdjustEditor editor(t.History(), t.prompter);
             editor.Open(0, 0);
             editor.ResetAllPhotos();
         },
         "Reset All Photos"},
        {"texts OK",
         [](ProjectHistoryTest& t) {
             // A copy of photo 2's record with a second text, stored as one record.
             TAdjust record = t.project.Albums[0].Slide(2).Adjust;
             record.Texts[1].Caption = "a second text";
             t.workspace->SetSlideRecord(0, 2, record);
         },
         "Edit Texts"},
        {"music list closed", [](ProjectHistoryTest& t) { t.workspace->SetMusic(1, {}); }, "Change Music"},
        {"effect dialog: a custom move, a transition and times for two photos",
         [](ProjectHistoryTest& t) {
             EffectPicker picker(t.History(), t.prompter, t.queue.Poster());
             // Photos 1 and 2 get the custom camera move, the transition and the two times in one
             // step.
             picker.Open(0, 1, {1, 2});
             picker.Choose(EffectCodes::kCustom);
             picker.SetCamera({{0, 0, 1}, {0.2, 0.2, 0.5}});
             picker.ChooseTransition(3);
             picker.SetTimes({4.5, 0.5});
             picker.Accept();
         },
         "Photo Effect"},
        {"fit to music",
         [](ProjectHistoryTest& t) {
             // Album 0's song must exist before its length of 60 s is used.
             t.Touch(t.project.Albums[0].Musics[0]);
             t.FitToMusic([](const QString&) { return 60; });
         },
         "Fit to Music"},
        {"menu music list closed",
         [](ProjectHistoryTest& t) { t.History().Push(MenuMusicCommand::Make(t.History(), {})); },
         "Change Menu Music"},
        {"drag a menu button", [](ProjectHistoryTest& t) { t.DragButton(0, 30, 20); }, "Move Button"},
        {"nudge a menu button by the keyboard",
         [](ProjectHistoryTest& t) {
             // Five nudges down and one to the left on the same button make one step.
             t.menu.SelectButton(2);
             for (int i = 0; i < 5; ++i)
                 t.menu.NudgeButton(0, 10);
             t.menu.NudgeButton(-1, 0);
         },
         "Move Button"},
        {"caption dialog: a caption typed and a font chosen",
         [](ProjectHistoryTest& t) {
             CaptionEditor caption(t.menu, t.prompter);
             caption.History = &t.History();
             caption.Open(1);
             CaptionEditor::Controls controls = caption.Shown();
             // Three typed captions, then bold and a size, all in one opening of the dialog, make
             // one step.
             for (const char* typed : {"S", "Se", "Sea"}) {
                 controls.caption = typed;
                 caption.Edit(controls);
             }
             controls.bold = !controls.bold;
             controls.sizeText = "20";
             caption.Edit(controls);
         },
         "Edit Caption"},
        {"menu Reset", [](ProjectHistoryTest& t) { t.menuEditor->ResetLayout(); }, "Reset Menu"},
        {"menu background chosen (the title goes along into its side file)",
         [](ProjectHistoryTest& t) { t.menuEditor->ChooseBackground(2); }, "Menu Background"},
        {"menu picture added",
         [](ProjectHistoryTest& t) {
             // A new file in the menu folder changes State even where the project bytes do not.
             t.menuEditor->AddPictureFile(WriteFlatPhoto(t.env.File("mine.jpg"), {64, 48}, Qt::cyan));
         },
         "Add Menu Picture"},
        {"the background picture deleted", [](ProjectHistoryTest& t) { t.menuEditor->DeletePicture(0); },
         "Delete Menu Picture"},
        {"another menu picture deleted", [](ProjectHistoryTest& t) { t.menuEditor->DeletePicture(1); },
         "Delete Menu Picture"},
        {"menu texts",
         [](ProjectHistoryTest& t) {
             TAdjust texts = t.project.MenuAdjust;
             texts.Texts[1].Caption = "Summer 2026";
             t.menuEditor->StoreTexts(texts);
         },
         "Menu Texts"},
        {"menu adjustments",
         [](ProjectHistoryTest& t) {
             // The adjustments are prepared before new ones are stored.
             t.menuEditor->PrepareAdjustments();
             TAdjust adjusted = t.project.MenuAdjust;
             adjusted.Contrast = 40;
             t.menuEditor->StoreAdjustments(adjusted);
         },
         "Adjust Menu Background"},
        {"add pictures",
         [](ProjectHistoryTest& t) {
             // Adding runs through the queue, so the step exists only after Settle.
             t.workspace->AddPictures({t.Picture("new1.png"), t.Picture("new2.png")}, false);
             t.Settle();
         },
         "Add 2 Photos"},
        {"add a folder as a new album",
         [](ProjectHistoryTest& t) {
             QDir(t.photos.path()).mkdir("folder");
             for (const char* name : {"folder/x.png", "folder/y.png", "folder/z.png"})
                 t.Picture(name);
             // `true` adds the folder's three pictures as a new album.
             t.workspace->AddDirectory(t.photos.filePath("folder"), true);
             t.Settle();
         },
         "Add 3 Photos"},
    };
    for (const Case& c : cases) {
        // gtest ran SetUp once already; running it again gives each case the same start.
        SetUp();
        SCOPED_TRACE(c.name);
        const std::string before = State();
        const int steps = History().Stack().count();
        // The count is taken before the case, so any message the command shows fails the last
        // check.
        const qsizetype messages = prompter.Messages().size();
        c.act(*this);
        const std::string after = State();
        // A command that changed nothing would make the undo and redo checks pass without testing
        // anything.
        ASSERT_NE(after, before) << "the command changed nothing";
        ASSERT_EQ(History().Stack().count(), steps + 1) << "one step";
        EXPECT_EQ(History().Stack().undoText(), c.stepName);
        ASSERT_TRUE(History().Undo());
        EXPECT_EQ(State(), before);
        ASSERT_TRUE(History().Redo());
        EXPECT_EQ(State(), after);
        // A second undo, after the redo, must still reach the state before.
        ASSERT_TRUE(History().Undo());
        EXPECT_EQ(State(), before);
        EXPECT_EQ(prompter.Messages().size(), messages) << prompter.Messages().join("; ").toStdString();
    }
}

TEST_F(ProjectHistoryTest, UndoShowsTheAlbumAndSelectsThePhotosItBroughtBack) {
    // Album 1 has three photos; rows 0 and 2 go, so one is left.
    workspace->SelectAlbum(1);
    workspace->DeletePhotos({0, 2});
    EXPECT_EQ(workspace->PhotoGrid().rowCount(), 1);
    workspace->SelectAlbum(2);
    // The undo is made from album 2, and the checks below expect it to show album 1 again with
    // rows 0 and 2 selected.
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(workspace->CurrentAlbum(), 1);
    EXPECT_EQ(view.currentAlbum, 1);
    EXPECT_EQ(workspace->PhotoGrid().rowCount(), 3);
    EXPECT_EQ(view.selection, (QList<int>{0, 2}));
    // Row 2 was the thumbnail and one of the photos deleted.
    EXPECT_EQ(project.Albums[1].ThumbIndex, 2) << "the thumbnail photo is back";

    // An album deleted with its last photo comes back as an entry of the list.
    workspace->SelectAlbum(2);
    // Both of album 2's photos go, and the album goes with them.
    workspace->DeletePhotos({0, 1});
    EXPECT_EQ(workspace->AlbumList().EntryCount(), 2);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(workspace->AlbumList().EntryCount(), 3);
    EXPECT_EQ(workspace->CurrentAlbum(), 2);

    // Photos added as a new album, undone: the album leaves the list too.
    QDir(photos.path()).mkdir("new");
    // A folder with one picture, added as a fourth album.
    Picture("new/n.png");
    workspace->AddDirectory(photos.filePath("new"), true);
    Settle();
    EXPECT_EQ(workspace->AlbumList().EntryCount(), 4);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(workspace->AlbumList().EntryCount(), 3);
}

TEST_F(ProjectHistoryTest, CleanStateFollowsSaveUndoAndRedo) {
    // MarkClean stands for a save.
    History().MarkClean();
    EXPECT_TRUE(History().IsClean());
    workspace->DeletePhotos({0});
    EXPECT_FALSE(History().IsClean());
    History().MarkClean(); // saved
    EXPECT_TRUE(History().IsClean());
    ASSERT_TRUE(History().Undo());
    EXPECT_FALSE(History().IsClean()) << "the photo is back: not what was saved";
    ASSERT_TRUE(History().Redo());
    EXPECT_TRUE(History().IsClean()) << "back at the saved state";
}

TEST_F(ProjectHistoryTest, EditsAndUndoAreRefusedWhileTheProjectIsHeld) {
    bool held = true;
    // While this returns true, edits and undo are refused.
    workspace->ProductionRunning = [&] { return held; };
    const QByteArray before = Saved();
    workspace->DeletePhotos({0});
    workspace->MoveAlbum(+1);
    EXPECT_EQ(Saved(), before);
    // No step was pushed while the project was held.
    EXPECT_EQ(History().Stack().count(), 0);
    held = false;
    workspace->DeletePhotos({0});
    // One delete went through while the project was free; with the hold back, undoing it is
    // refused and the change stays.
    held = true;
    EXPECT_FALSE(History().Undo());
    EXPECT_NE(Saved(), before);
}

TEST_F(ProjectHistoryTest, StepsOfOneKindInARowMerge) {
    // A button dragged across the menu, a caption typed letter by letter:
    // one step each, undone at once.
    const QByteArray before = Saved();
    // Twenty pushes of the same kind on album 0 merge into one step.
    for (int x = 1; x <= 20; ++x) {
        // Read the album's current fields so that each push changes only one field.
        AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(project.Albums[0]);
        fields.ThumbX = x;
        History().Push(AlbumFieldsCommand::Make(History(), 0, fields, "Move Button",
                                                AlbumFieldsCommand::Kind::ButtonPlace));
    }
    for (const QString& typed : {"H", "Ho", "Hol", "Holi"}) {
        AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(project.Albums[0]);
        fields.ThumbText = typed;
        History().Push(AlbumFieldsCommand::Make(History(), 0, fields, "Edit Caption",
                                                AlbumFieldsCommand::Kind::ButtonCaption));
    }
    // The twenty moves and the four captions.
    EXPECT_EQ(History().Stack().count(), 2);
    EXPECT_EQ(project.Albums[0].ThumbX, 20);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(project.Albums[0].ThumbText, "Album 1");
    // Undoing the caption step leaves the moves' step in place.
    EXPECT_EQ(project.Albums[0].ThumbX, 20);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(Saved(), before);
    // Another album's drag is a step of its own.
    AlbumFieldsCommand::Fields first = AlbumFieldsCommand::FieldsOf(project.Albums[0]);
    first.ThumbY = 5;
    // Pushing after the undos drops the undone steps, so the count starts again: one step per
    // album.
    History().Push(
        AlbumFieldsCommand::Make(History(), 0, first, "Move Button", AlbumFieldsCommand::Kind::ButtonPlace));
    AlbumFieldsCommand::Fields second = AlbumFieldsCommand::FieldsOf(project.Albums[1]);
    second.ThumbY = 5;
    History().Push(
        AlbumFieldsCommand::Make(History(), 1, second, "Move Button", AlbumFieldsCommand::Kind::ButtonPlace));
    EXPECT_EQ(History().Stack().count(), 2);
}

// On the menu page one gesture is one step: a mouse drag (however many
// moves), arrow-key presses on one button in a row, everything typed and
// chosen in one opening of the caption dialog.
TEST_F(ProjectHistoryTest, AMenuDragKeyPressesOnAButtonAndOneCaptionDialogAreOneStepEach) {
    const QByteArray before = Saved();
    QUndoStack& stack = History().Stack();
    // The drag's many moves make one step.
    DragButton(0, 30, 20);
    EXPECT_EQ(stack.count(), 1);
    DragButton(0, 10, 0);
    EXPECT_EQ(stack.count(), 2) << "a second drag of the same button is a step of its own";
    // Five nudges of button 1 make one step.
    menu.SelectButton(1);
    for (int i = 0; i < 5; ++i)
        menu.NudgeButton(0, 1);
    EXPECT_EQ(stack.count(), 3);
    menu.SelectButton(2);
    menu.NudgeButton(1, 0);
    menu.NudgeButton(1, 0);
    EXPECT_EQ(stack.count(), 4) << "another button, another step";
    // The project holds button places at twice the menu's coordinates, as the last check also
    // shows.
    EXPECT_EQ(project.Albums[2].ThumbX, 2 * menu.ButtonX(2));

    CaptionEditor caption(menu, prompter);
    caption.History = &History();
    caption.Open(0);
    CaptionEditor::Controls controls = caption.Shown();
    // The four captions and the italic choice make one step, the fifth.
    for (const char* typed : {"B", "By", "By t", "By the sea"}) {
        controls.caption = typed;
        caption.Edit(controls);
    }
    controls.italic = true;
    caption.Edit(controls);
    EXPECT_EQ(stack.count(), 5);
    EXPECT_EQ(project.Albums[0].ThumbText, "By the sea");
    // Closing and opening again starts a new step, the sixth.
    caption.Close();
    caption.Open(0);
    controls = caption.Shown();
    controls.caption = "By the lake";
    caption.Edit(controls);
    EXPECT_EQ(stack.count(), 6) << "the dialog opened again";

    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(project.Albums[0].ThumbText, "By the sea");
    EXPECT_EQ(menu.Caption(0), "By the sea") << "the menu shows what the album holds";
    // The dialog shows what the album holds only after Reload.
    caption.Reload();
    EXPECT_EQ(caption.Shown().caption, "By the sea") << "the open dialog follows";
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(project.Albums[0].ThumbText, "Album 1");
    EXPECT_FALSE(project.Albums[0].ThumbFont.Italic);
    // Undo until it returns false, when no steps are left.
    while (History().Undo()) {
    }
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(QPoint(menu.ButtonX(0), menu.ButtonY(0)),
              QPoint(project.Albums[0].ThumbX / 2, project.Albums[0].ThumbY / 2));
}

// "Fit to Music": the album then lasts as long as its music; without music,
// or with too little for its photos, a message and no step.
TEST_F(ProjectHistoryTest, FitToMusicMakesTheAlbumLastAsLongAsItsMusic) {
    // Album 0's song must exist for its length to be used.
    Touch(project.Albums[0].Musics[0]);
    FitToMusic([](const QString&) { return 60; });
    // The album lasts exactly as long as the music: at 25 frames per second, 60 s is 1500 frames.
    EXPECT_EQ(SlideTiming::AlbumFrameCount(project.Albums[0], project.FrameRate), 60 * project.FrameRate);
    const int steps = History().Stack().count();
    FitToMusic([](const QString&) { return 10; }); // 4 photos need 17.5 s at least
    EXPECT_EQ(History().Stack().count(), steps);
    ASSERT_FALSE(prompter.Messages().isEmpty());
    EXPECT_TRUE(prompter.Messages().back().startsWith("The music (10.0 s) is too short for 4 photos"));
    // Album 3's song was never touched, so its file does not exist.
    workspace->SelectAlbum(2);
    FitToMusic([](const QString&) { return 60; }); // album 3's song is not there
    EXPECT_EQ(prompter.Messages().back(), "Album 3 has no music to fit its photos to.");
    EXPECT_EQ(History().Stack().count(), steps);
}

// The music's lengths are read off the UI thread: meanwhile the window
// goes on, a second click does nothing, and a music list changed before
// they are known makes no step with lengths that are not its own.
TEST_F(ProjectHistoryTest, FitToMusicReadsTheLengthsAwayFromTheWindow) {
    // The promise holds every read of a length until it is released, so the fit stays running
    // while the test acts.
    Touch(project.Albums[0].Musics[0]);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> reads = 0;
    // The shared future is captured by copy, so the reading thread waits on its own copy.
    const auto slowLength = [&, released](const QString&) {
        ++reads;
        released.wait();
        return 60;
    };
    const QByteArray before = Saved();
    workspace->FitToMusic(slowLength);
    EXPECT_TRUE(workspace->FittingToMusic()) << "the call came back before the music was read";
    // Ignored while the first fit runs, so `reads` ends at 1.
    workspace->FitToMusic(slowLength); // a second click
    // This pushes its own step, and the count is taken after it.
    workspace->SetMusic(0, {});        // the music dialog closed meanwhile with no music
    const int steps = History().Stack().count();
    // Release the read, then run the posted result until the fit ends.
    release.set_value();
    ASSERT_TRUE(queue.DrainUntil([&] { return !workspace->FittingToMusic(); }, 20s));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(History().Stack().count(), steps) << "no step from another list's lengths";
    EXPECT_TRUE(prompter.Messages().isEmpty());
    EXPECT_NE(Saved(), before) << "the music change itself stays";
}
