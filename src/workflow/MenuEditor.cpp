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
#include "workflow/ProjectHistory.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char* const kLastPicture =
    QT_TRANSLATE_NOOP("MenuEditor", "The menu needs a background picture: the last one cannot be deleted.");

bool IsSideFile(const QString& name) {
    return name.endsWith(".ini", Qt::CaseInsensitive);
}
} // namespace

MenuEditor::MenuEditor(TProject& project, TDVDMenu& menu, Prompter& prompter, Post post,
                       const QString& pictureFolder, const QString& thumbnailCacheFolder)
    : project_(project), menu_(menu), prompter_(prompter), post_(std::move(post)), folder_(pictureFolder) {
    std::weak_ptr<bool> alive = alive_;
    thumbnails_ = std::make_unique<ThumbnailService>(
        [this, alive, post = post_](RequestId request, const QImage& picture) {
            post([this, alive, request, picture] {
                if (alive.lock()) OnThumbnail(request, picture);
            });
        },
        thumbnailCacheFolder);
}

void MenuEditor::SetMenuMusic(const QStringList& musics) {
    if (!History) {
        project_.MenuAudios = musics;
        return;
    }
    if (QUndoCommand* command = MenuMusicCommand::Make(*History, musics)) History->Push(command);
}

MenuEditor::~MenuEditor() {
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
    QString name = "001.jpg";
    for (qint64 number = 2; taken(name); ++number)
        name = QString("00%1.jpg").arg(number);
    return name;
}

void MenuEditor::LoadPictures() {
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
    DrawMenuBackground(project_, menu_, &error);
    menu_.RefreshMenu();
    pictures_.SetCurrent(project_.MenuImage);
    Report(error);
}

void MenuEditor::ChooseBackground(int row) {
    const QString path = pictures_.Path(row);
    if (path.isEmpty()) return;
    // The menu title lives in the picture's side file: a picture without
    // texts of its own takes over the texts of the one it replaces, so the
    // title the user typed is not lost by trying another background.
    TAdjust previous;
    const bool hadTexts = ReadSideFile(previous, project_.MenuImage) && !previous.HasNoTexts();
    project_.MenuImage = path;
    TAdjust own;
    const bool hasSideFile = ReadSideFile(own, path);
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
    const QString target = QDir(folder_).filePath(FirstFreeName(folder_));
    // QFile::copy never replaces an existing file.
    if (!QDir().mkpath(folder_) || !QFile::copy(source, target)) {
        prompter_.message(tr("Can't copy \"%1\" into the menu pictures.").arg(QFileInfo(source).fileName()));
        return -1;
    }
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    pictures_.Append(target);
    RequestPicture(target);
    const int row = pictures_.rowCount() - 1;
    if (OnSelectPicture) OnSelectPicture(row);
    return row;
}

void MenuEditor::DeletePicture(int row) {
    const QString path = pictures_.Path(row);
    if (path.isEmpty()) return;
    if (pictures_.rowCount() == 1) {
        prompter_.message(tr(kLastPicture));
        return;
    }
    if (path == project_.MenuImage) ChooseBackground(row == pictures_.rowCount() - 1 ? row - 1 : row + 1);
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        prompter_.message(tr("Can't delete \"%1\".").arg(QFileInfo(path).fileName()));
        return;
    }
    for (auto it = wanted_.begin(); it != wanted_.end();)
        it = it->second == path ? wanted_.erase(it) : std::next(it);
    pictures_.Remove(row);
    if (OnSelectPicture) OnSelectPicture(std::min(row, pictures_.rowCount() - 1));
}

QImage MenuEditor::TextsPicture() {
    QString error;
    LoadMenuAdjust(project_, &error);
    Report(error);
    TAdjust withoutTexts = project_.MenuAdjust;
    withoutTexts.Texts = {};
    QImage picture(project_.Format.FrameSize(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (!ComposeSlide(project_.MenuImage, picture, project_.BackColor, 0, withoutTexts, picture.height(),
                      picture.width()))
        ComposeSlide(kBlankSlide, picture, project_.BackColor, 0, TAdjust(), picture.height(),
                     picture.width());
    return picture;
}

void MenuEditor::StoreTexts(const TAdjust& edited) {
    project_.MenuAdjust = edited;
    StoreMenuAdjust();
}

void MenuEditor::PrepareAdjustments() {
    QString error;
    TAdjust fromSideFile = project_.MenuAdjust;
    if (ReadSideFile(fromSideFile, project_.MenuImage, &error)) project_.MenuAdjust = fromSideFile;
    Report(error);
}

void MenuEditor::StoreAdjustments() {
    StoreMenuAdjust();
}

void MenuEditor::StoreMenuAdjust() {
    QString error;
    if (!WriteSideFile(project_.MenuAdjust, project_.MenuImage, &error)) {
        Report(error);
        return;
    }
    RedrawBackground();
    // Only the background's own entry shows its adjustments.
    if (BackgroundRow() >= 0) RequestPicture(project_.MenuImage);
}

void MenuEditor::ResetLayout() {
    project_.LayOutMenuButtons();
    QString error;
    RebuildMenu(project_, menu_, &error);
    Report(error);
}
