/*
 * Keeps the menu picture folder, its list model and the menu background in step, and turns the
 * "Edit Menu" commands into project changes. Each file-touching command goes through FileStep: a
 * MenuFilesCommand records the files first, the Do... method changes them, and Finish decides
 * whether a history step is kept; undo and redo come back through FollowFiles, which reloads the
 * list and redraws. Thumbnails are requested per path, tracked in `wanted_` by request id, and
 * land on the UI thread through `post`, guarded by `alive_`. Button moves and "Reset" become
 * AlbumFieldsCommand steps, or direct album changes without a history.
 */
#include "workflow/MenuEditor.h"
#include "core/Prompter.h"
#include "core/TAdjust.h"
#include "core/TProject.h"
#include "production/MenuPictures.h"
#include "production/TDVDMenu.h"
#include "render/Adjustments.h"
#include "render/SlideComposer.h"
#include "workflow/AlbumCommands.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/MenuFilesCommand.h"
#include "workflow/ProjectHistory.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <array>

namespace {
const char* const kLastPicture =
    QT_TRANSLATE_NOOP("MenuEditor", "The menu needs a background picture: the last one cannot be deleted.");

// Side files are recognised by extension alone, case-insensitively, so "a.INI" is hidden from the
// list as well.
bool IsSideFile(const QString& name) {
    return name.endsWith(".ini", Qt::CaseInsensitive);
}
} // namespace

MenuEditor::MenuEditor(TProject& project, TDVDMenu& menu, Prompter& prompter, Post post,
                       const QString& pictureFolder, const QString& thumbnailCacheFolder)
    : project_(project), menu_(menu), prompter_(prompter), post_(std::move(post)), folder_(pictureFolder) {
    // The posted closure may run after this editor is gone; the weak pointer expires with
    // `alive_`, so such a late delivery is dropped.
    std::weak_ptr<bool> alive = alive_;
    thumbnails_ = std::make_unique<ThumbnailService>(
        [this, alive, post = post_](RequestId request, const QImage& picture) {
            post([this, alive, request, picture] {
                if (alive.lock()) OnThumbnail(request, picture);
            });
        },
        thumbnailCacheFolder);
    menu_.OnButtonMoved = [this](TDVDMenu&, int button, bool byKeyboard) { ButtonMoved(button, byKeyboard); };
}

void MenuEditor::SetMenuMusic(const QStringList& musics) {
    if (!History) {
        project_.MenuAudios = musics;
        return;
    }
    // Make may return null, and then nothing is pushed.
    if (QUndoCommand* command = MenuMusicCommand::Make(*History, musics)) History->Push(command);
}

MenuEditor::~MenuEditor() {
    menu_.OnButtonMoved = nullptr;
    // Deliveries already handed to `post` are still stopped by the expired weak pointer in their
    // closure.
    thumbnails_.reset(); // waits for the running work: no delivery after this
}

QString MenuEditor::PictureFilter() {
    return AlbumWorkspace::PictureFilters().join(";;");
}

QString MenuEditor::FirstFreeName(const QString& folder) {
    const QDir dir(folder);
    const auto taken = [&](const QString& name) {
        const QString path = dir.filePath(name);
        return QFileInfo::exists(path) || QFileInfo::exists(SideFilePath(path));
    };
    // The loop starts at 2 because "001.jpg" is tried first: with "001.jpg" and "002.ini" present,
    // 001 is taken by the picture, 002 by its side file, and "003.jpg" is returned.
    QString name = "001.jpg";
    for (qint64 number = 2; taken(name); ++number)
        name = QString("00%1.jpg").arg(number);
    return name;
}

void MenuEditor::LoadPictures() {
    // Pending requests are cancelled and forgotten, so a thumbnail of the previous listing that
    // still arrives finds no entry in `wanted_` and is ignored.
    thumbnails_->CancelAll();
    wanted_.clear();
    QStringList paths;
    const QDir dir(folder_);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (!IsSideFile(name)) paths.append(dir.filePath(name));
    pictures_.SetPaths(paths);
    pictures_.SetCurrent(project_.MenuImage);
    for (const QString& path : paths)
        RequestPicture(path);
}

int MenuEditor::BackgroundRow() const {
    return pictures_.RowOf(project_.MenuImage);
}

void MenuEditor::RequestPicture(const QString& path) {
    // Earlier requests for the same path are cancelled, so only the newest adjustments reach the
    // list; a stale result would otherwise overwrite a newer one.
    for (auto it = wanted_.begin(); it != wanted_.end();) {
        if (it->second == path) {
            thumbnails_->Cancel(it->first);
            it = wanted_.erase(it);
        } else {
            ++it;
        }
    }
    // The list shows a picture as its side file adjusts it; no side file (or
    // a damaged one) shows it plain.
    TAdjust adjust;
    if (!ReadSideFile(adjust, path)) adjust = TAdjust();
    wanted_[thumbnails_->Request(path, ThumbnailService::kMenuPicture, adjust, project_.Format.FrameSize())] =
        path;
}

// The row is looked up on arrival, not at request time, since adding or deleting pictures in
// between shifts the rows.
void MenuEditor::OnThumbnail(RequestId request, const QImage& picture) {
    const auto found = wanted_.find(request);
    if (found == wanted_.end()) return; // no longer wanted
    const int row = pictures_.RowOf(found->second);
    wanted_.erase(found);
    pictures_.SetPicture(row, picture);
}

void MenuEditor::Report(const QString& error) {
    if (!error.isEmpty()) prompter_.message(error);
}

void MenuEditor::RedrawBackground() {
    QString error;
    // The menu is refreshed and the list's current entry moved even when drawing reported an
    // error; the error is shown last.
    DrawMenuBackground(project_, menu_, &error);
    menu_.RefreshMenu();
    pictures_.SetCurrent(project_.MenuImage);
    Report(error);
}

void MenuEditor::FileStep(const QString& name, const QStringList& paths,
                          const std::function<void()>& change) {
    // Without a history the change runs directly and no files are recorded.
    if (!History) {
        change();
        return;
    }
    QString error;
    std::weak_ptr<bool> alive = alive_;
    // Recording happens before `change` so the command holds the files as they were; a null
    // command means a file could not be read, and the step is not run at all.
    MenuFilesCommand* command = MenuFilesCommand::Record(
        *History, paths, name,
        [this, alive](const QString& error) {
            if (alive.lock()) FollowFiles(error);
        },
        &error);
    if (!command) {
        Report(error);
        return;
    }
    change();
    // Finish compares the files and background with their recorded state; a step that changed
    // nothing is discarded instead of pushed.
    if (command->Finish())
        History->Push(command);
    else
        delete command;
}

void MenuEditor::FollowFiles(const QString& error) {
    LoadPictures();
    RedrawBackground();
    Report(error);
    // With no background in the list BackgroundRow gives -1, so row 0 is selected instead.
    if (OnSelectPicture) OnSelectPicture(std::max(BackgroundRow(), 0));
}

void MenuEditor::ChooseBackground(int row) {
    const QString path = pictures_.Path(row);
    if (path.isEmpty()) return;
    // A locked history refuses the step, so the command is ignored rather than run without being
    // undoable.
    if (History && History->Locked()) return;
    // The chosen picture's side file may take over the menu texts.
    FileStep(tr("Menu Background"), {SideFilePath(path)}, [&] { DoChooseBackground(row); });
}

void MenuEditor::DoChooseBackground(int row) {
    const QString path = pictures_.Path(row);
    if (path.isEmpty()) return;
    // The menu title lives in the picture's side file: a picture without
    // texts of its own takes over the texts of the one it replaces, so the
    // title the user typed is not lost by trying another background.
    TAdjust previous;
    // The texts count only when the current background's side file reads and holds some text.
    const bool hadTexts = ReadSideFile(previous, project_.MenuImage) && !previous.HasNoTexts();
    project_.MenuImage = path;
    TAdjust own;
    const bool hasSideFile = ReadSideFile(own, path);
    // Example: background A holds a title, the new picture B has no side file; B gets a side file
    // with A's texts and B's default adjustments, so the title survives.
    if (hadTexts && (!hasSideFile || own.HasNoTexts())) {
        own.Texts = previous.Texts;
        project_.MenuAdjust = own;
        StoreMenuAdjust(); // writes the side file and redraws
        return;
    }
    RedrawBackground();
}

void MenuEditor::AddPicture() {
    const QString source = prompter_.chooseOpenFile(tr("Open"), lastFolder_, PictureFilter());
    if (source.isEmpty()) return;
    lastFolder_ = QFileInfo(source).absolutePath();
    AddPictureFile(source);
}

int MenuEditor::AddPictureFile(const QString& source) {
    // The target name is found before the step, so its picture and side file paths can be recorded
    // as absent and removed again on undo.
    if (History && History->Locked()) return -1;
    const QString target = QDir(folder_).filePath(FirstFreeName(folder_));
    int row = -1;
    FileStep(tr("Add Menu Picture"), {target, SideFilePath(target)},
             [&] { row = DoAddPictureFile(source, target); });
    return row;
}

int MenuEditor::DoAddPictureFile(const QString& source, const QString& target) {
    // QFile::copy never replaces an existing file.
    if (!QDir().mkpath(folder_) || !QFile::copy(source, target)) {
        prompter_.message(tr("Can't copy \"%1\" into the menu pictures.").arg(QFileInfo(source).fileName()));
        return -1;
    }
    // The owner gets write permission so that a copied read-only file can later be deleted or
    // replaced by undo.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    pictures_.Append(target);
    RequestPicture(target);
    // The appended picture is the last row, which is what the caller and OnSelectPicture receive.
    const int row = pictures_.rowCount() - 1;
    if (OnSelectPicture) OnSelectPicture(row);
    return row;
}

void MenuEditor::DeletePicture(int row) {
    const QString path = pictures_.Path(row);
    if (path.isEmpty()) return;
    if (History && History->Locked()) return;
    // A single remaining picture is refused because the menu would be left with no background.
    if (pictures_.rowCount() == 1) {
        prompter_.message(tr(kLastPicture));
        return;
    }
    // The picture's bytes are kept for its undo; a neighbour that becomes the
    // background may take over its texts.
    const int neighbour = row == pictures_.rowCount() - 1 ? row - 1 : row + 1;
    FileStep(tr("Delete Menu Picture"), {path, SideFilePath(path), SideFilePath(pictures_.Path(neighbour))},
             [&] { DoDeletePicture(row); });
}

void MenuEditor::DoDeletePicture(int row) {
    const QString path = pictures_.Path(row);
    // The background moves to the neighbour before the file goes, while the rows still match the
    // ones DeletePicture computed.
    if (path == project_.MenuImage) DoChooseBackground(row == pictures_.rowCount() - 1 ? row - 1 : row + 1);
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        prompter_.message(tr("Can't delete \"%1\".").arg(QFileInfo(path).fileName()));
        return;
    }
    // Requests for the deleted path are forgotten so a late thumbnail cannot land on whatever row
    // then holds another picture.
    for (auto it = wanted_.begin(); it != wanted_.end();)
        it = it->second == path ? wanted_.erase(it) : std::next(it);
    pictures_.Remove(row);
    // After deleting the last row the selection moves up one, so it stays within the shortened
    // list.
    if (OnSelectPicture) OnSelectPicture(std::min(row, pictures_.rowCount() - 1));
}

void MenuEditor::ButtonMoved(int button, bool byKeyboard) {
    if (button < 0 || button >= project_.AlbumCount()) return;
    // A drag always starts a new gesture; keyboard nudges of the same button share one, so e.g.
    // three arrow presses on button 2 make one "Move Button" step, while a nudge of another button
    // starts a new one.
    if (!byKeyboard || nudgedButton_ != button) ++gesture_;
    nudgedButton_ = byKeyboard ? button : -1;
    TSlideLists& album = project_.Albums[button];
    AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(album);
    // The albums keep the places at twice the control's coordinates; the refusal below halves them
    // again.
    fields.ThumbX = menu_.ButtonX(button) * 2;
    fields.ThumbY = menu_.ButtonY(button) * 2;
    if (!History) {
        album.ThumbX = fields.ThumbX;
        album.ThumbY = fields.ThumbY;
        return;
    }
    QUndoCommand* command = AlbumFieldsCommand::Make(*History, button, fields, tr("Move Button"),
                                                     AlbumFieldsCommand::Kind::ButtonPlace, gesture_);
    // A null command means nothing is recorded; only a push that the history refuses sends the
    // button back.
    if (command && !History->Push(command)) {
        // Refused (the project is held): the button goes back to its place.
        menu_.SetPlace(button, album.ThumbX / 2, album.ThumbY / 2);
        menu_.RefreshMenu();
    }
}

QImage MenuEditor::TextsPicture() {
    QString error;
    // The side file is read first so that MenuAdjust matches it before the picture is drawn.
    LoadMenuAdjust(project_, &error);
    Report(error);
    TAdjust withoutTexts = project_.MenuAdjust;
    withoutTexts.Texts = {};
    QImage picture(project_.Format.FrameSize(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    // When the background cannot be composed, the blank slide with default adjustments is drawn
    // instead, over the black fill.
    if (!ComposeSlide(project_.MenuImage, picture, project_.BackColor, 0, withoutTexts, picture.height(),
                      picture.width()))
        ComposeSlide(kBlankSlide, picture, project_.BackColor, 0, TAdjust(), picture.height(),
                     picture.width());
    return picture;
}

void MenuEditor::StoreTexts(const TAdjust& edited) {
    if (History && History->Locked()) return;
    FileStep(tr("Menu Texts"), {SideFilePath(project_.MenuImage)}, [&] {
        project_.MenuAdjust = edited;
        StoreMenuAdjust();
    });
}

void MenuEditor::PrepareAdjustments() {
    QString error;
    TAdjust fromSideFile = project_.MenuAdjust;
    // The read goes into a copy, so a failed or damaged read leaves MenuAdjust as it was.
    if (ReadSideFile(fromSideFile, project_.MenuImage, &error)) project_.MenuAdjust = fromSideFile;
    Report(error);
}

void MenuEditor::StoreAdjustments(const TAdjust& edited) {
    if (History && History->Locked()) return;
    FileStep(tr("Adjust Menu Background"), {SideFilePath(project_.MenuImage)}, [&] {
        project_.MenuAdjust = edited;
        StoreMenuAdjust();
    });
}

void MenuEditor::StoreMenuAdjust() {
    QString error;
    // A failed write stops here: the background is not redrawn with adjustments that the side file
    // does not hold.
    if (!WriteSideFile(project_.MenuAdjust, project_.MenuImage, &error)) {
        Report(error);
        return;
    }
    RedrawBackground();
    // Only the background's own entry shows its adjustments.
    if (BackgroundRow() >= 0) RequestPicture(project_.MenuImage);
}

void MenuEditor::ResetLayout() {
    if (!History) {
        project_.LayOutMenuButtons();
    } else {
        // The default places, worked out on the albums and taken back: the
        // step puts them there.
        std::array<QPoint, TProject::kAlbumSlots> places;
        for (int i = 0; i < TProject::kAlbumSlots; ++i)
            places[size_t(i)] = {project_.Albums[i].ThumbX, project_.Albums[i].ThumbY};
        project_.LayOutMenuButtons();
        auto* step = new QUndoCommand(tr("Reset Menu"));
        for (int i = 0; i < TProject::kAlbumSlots; ++i) {
            TSlideLists& album = project_.Albums[i];
            AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(album);
            // Each album gets its old place back while its new fields are handed to the command,
            // so pushing the step is what moves the buttons.
            album.ThumbX = places[size_t(i)].x();
            album.ThumbY = places[size_t(i)].y();
            AlbumFieldsCommand::Make(*History, i, fields, QString(), AlbumFieldsCommand::Kind::ButtonLayout,
                                     0, step);
        }
        // Albums whose place did not change add no child, so a reset that moves nothing leaves no
        // step.
        if (step->childCount() > 0)
            History->Push(step);
        else
            delete step;
    }
    QString error;
    // The menu is rebuilt from the albums in both branches.
    RebuildMenu(project_, menu_, &error);
    Report(error);
}
