/*
 * Ties together the album pages: the album list model, the photo grid, the undo history, the DVD
 * menu control and the page switches, and reports to the view. Pictures come from a
 * ThumbnailService whose results are posted back and matched through wanted_, by request id, to a
 * grid row, an album entry or a file being added. A result no longer in wanted_ is dropped. Adding
 * files runs as one AddingJob at a time that takes photos in file order and ends as a single undo
 * step. Each history step calls FollowHistory, which brings the lists, grid, selection, size
 * estimate and, on page 2, the menu back in line.
 */
#include "workflow/AlbumWorkspace.h"
#include "core/EffectCodes.h"
#include "core/ProjectFile.h"
#include "core/ProjectSummary.h"
#include "core/Prompter.h"
#include "core/SlideTiming.h"
#include "core/TProject.h"
#include "production/DiscPlanner.h"
#include "production/MenuPictures.h"
#include "production/TDVDMenu.h"
#include "render/EncoderMusicList.h"
#include "render/PictureLoader.h"
#include "workflow/AlbumCommands.h"
#include "workflow/AlbumWorkspaceView.h"
#include "workflow/SlideCommands.h"
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace {

// Message texts, translated where they are used with tr() in the AlbumWorkspace context.
const char* const kMaxAlbums = QT_TRANSLATE_NOOP("AlbumWorkspace", "Max 9 slideshow");
const char* const kNoAlbum = QT_TRANSLATE_NOOP("AlbumWorkspace", "Please add photo to album");
const char* const kMakingDvd = QT_TRANSLATE_NOOP("AlbumWorkspace", "Making dvd now...");
const char* const kPreviewOn =
    QT_TRANSLATE_NOOP("AlbumWorkspace", "Please click \"Power OFF\" to stop preview");

} // namespace

AlbumWorkspace::AlbumWorkspace(TProject& project, TDVDMenu& menu, Prompter& prompter,
                               AlbumWorkspaceView& view, Post post, const QString& thumbnailCacheFolder)
    : project_(project), menu_(menu), prompter_(prompter), view_(view), post_(std::move(post)),
      albumList_(project), entryRequests_(TProject::kAlbumSlots, 0) {
    // Each posted callback holds a weak_ptr to alive_ and does its work only while the lock
    // succeeds. A result posted before destruction therefore does nothing afterwards.
    std::weak_ptr<bool> alive = alive_;
    thumbnails_ = std::make_unique<ThumbnailService>(
        [this, alive, post = post_](RequestId request, const QImage& picture) {
            post([this, alive, request, picture] {
                if (alive.lock()) OnThumbnail(request, picture);
            });
        },
        thumbnailCacheFolder);
    photoGrid_.OnMoveRequested = [this](const QList<int>& rows, int insertion) {
        MovePhotos(rows, insertion);
    };
    photoGrid_.OnFilesDropped = [this](const QStringList& files) { AddDroppedFiles(files); };
    // True while files are being added, a production runs or the player is on. An unset callback
    // counts as off.
    history_.EditingLocked = [this] {
        return Adding() || (ProductionRunning && ProductionRunning()) ||
               (PlayerPoweredOn && PlayerPoweredOn());
    };
    history_.OnStep = [this](const HistoryStep& step) { FollowHistory(step); };
}

// After a step of the history: the album it changed is shown, with the
// photos it changed selected; lists and pictures follow.
void AlbumWorkspace::FollowHistory(const HistoryStep& step) {
    if (step.menuButtons) ShowMenuButtons();
    // A menu-only step stops after the buttons are redrawn.
    if (step.album == HistoryStep::kMenuOnly) return;
    // An album emptied by an undo (photos added to a new album) leaves the
    // list as a deleted one does.
    const bool listChanged = step.albumList || albumList_.EntryCount() != project_.AlbumCount();
    if (listChanged) {
        albumList_.SetEntryCount(project_.AlbumCount());
        // Every slot is refreshed. Slots past the new entry count are ignored by the model's entry
        // checks.
        for (int album = 0; album < TProject::kAlbumSlots; ++album) {
            RequestAlbumPicture(album);
            albumList_.CaptionChanged(album);
        }
    }
    // Clamped to the last entry, so a step naming a deleted album shows the last one, or -1 when
    // the list is empty.
    const int album = std::min(step.album, albumList_.EntryCount() - 1);
    if (album != current_ || step.photoList || listChanged) {
        // Resetting current_ makes SetCurrent treat the album as new. It then cancels the grid
        // requests and rebinds the grid even when the index is unchanged.
        current_ = -1;
        SetCurrent(album);
        FillGrid();
    } else {
        // Same album and list: only the rows the step changed get new pictures.
        for (int row : step.selection)
            RefreshPhoto(row);
    }
    if (album >= 0) RefreshAlbumEntry(album);
    if (album >= 0 && !step.selection.isEmpty()) view_.SelectPhotos(step.selection);
    UpdateSizeEstimate();
    // An album step undone on the menu page: its buttons follow the albums.
    if (page_ == 2 && project_.AlbumCount() > 0) {
        QString error;
        RebuildMenu(project_, menu_, &error);
        if (!error.isEmpty()) prompter_.message(error);
    }
}

// The albums hold the buttons' places, captions and fonts; the menu control
// shows them (a drag or caption edit done, undone or redone).
void AlbumWorkspace::ShowMenuButtons() {
    const int count = std::min(project_.AlbumCount(), menu_.GetCount());
    for (int i = 0; i < count; ++i) {
        const TSlideLists& album = project_.Albums[size_t(i)];
        // The album's coordinates are halved for the menu control: ThumbX 300 puts the button at
        // 150.
        menu_.SetPlace(i, album.ThumbX / 2, album.ThumbY / 2);
        menu_.SetCaption(i, album.ThumbText);
        menu_.SetFont(i, album.ThumbFont);
    }
    menu_.RefreshMenu();
}

void AlbumWorkspace::AddDroppedFiles(const QStringList& files) {
    // With no entries, drops go to a new album; otherwise to the current album. They are ignored
    // when entries exist but none is current.
    const AddTarget target = AddPhotoTarget();
    if (target != AddTarget::Nothing) AddPictures(files, target == AddTarget::NewAlbum);
}

AlbumWorkspace::~AlbumWorkspace() {
    thumbnails_.reset();                    // waits for the running work: no delivery after this
    if (fitter_.joinable()) fitter_.join(); // its delivery finds the workspace gone
}

namespace {

// Qt's space-separated patterns for `extensions`, each in lower and upper
// case: a file dialog on Linux matches letter case, and cameras write
// "IMG_0001.JPG".
QString Patterns(const QStringList& extensions) {
    // For example, {"jpg"} gives "*.jpg *.JPG"; removeDuplicates drops a pattern that case does
    // not change.
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << "*." + extension.toLower() << "*." + extension.toUpper();
    patterns.removeDuplicates();
    return patterns.join(' ');
}

// For example, Filter("GIF", {"gif"}) gives "GIF (*.gif *.GIF)".
QString Filter(const QString& caption, const QStringList& extensions) {
    return QString("%1 (%2)").arg(caption, Patterns(extensions));
}

} // namespace

QStringList AlbumWorkspace::PictureFilters() {
    // Every extension the loader reads, "tiff" with "tif".
    QStringList every = PictureLoader::SupportedExtensions();
    const qsizetype tif = every.indexOf("tif");
    // Adds "tiff" right after "tif" when the loader lists only the short form.
    if (tif >= 0 && !every.contains("tiff")) every.insert(tif + 1, "tiff");
    every.removeDuplicates();
    return {Filter(tr("Image Type"), every),
            tr("All files (*)"),
            Filter("JPEG", {"jpg", "jpeg"}),
            Filter("HEIC/HEIF (iPhone)", {"heic", "heif"}),
            Filter("AVIF", {"avif"}),
            Filter("WebP", {"webp"}),
            Filter("PNG", {"png"}),
            Filter(tr("Bitmap"), {"bmp"}),
            Filter("TIFF", {"tif", "tiff"}),
            Filter("GIF", {"gif"}),
            Filter("Photoshop", {"psd"}),
            Filter("Targa", {"tga"}),
            Filter(tr("PC Paintbrush"), {"pcx", "dcx"}),
            Filter(tr("Windows Metafile"), {"wmf", "emf"}),
            Filter(tr("Icons and cursors"), {"ico", "cur"}),
            Filter(tr("Wireless bitmap"), {"wbmp"}),
            Filter("JPEG 2000", {"jp2", "j2k"}),
            Filter(tr("Portable pixmap"), {"pxm", "pnm", "ppm"}),
            Filter(tr("Camera raw"), {"dng", "cr2", "cr3", "crw", "nef", "arw", "raf", "orf", "rw2"})};
}

bool AlbumWorkspace::MayCreateAlbum() {
    const int entries = albumList_.EntryCount();
    // An empty last entry, a new album that never got a photo, is reused. So a new album is
    // allowed even when all kAlbumSlots entries are in use.
    const bool lastIsEmpty = entries > 0 && project_.Albums[size_t(entries - 1)].PhotoCount() == 0;
    if (entries < TProject::kAlbumSlots || lastIsEmpty) return true;
    prompter_.message(tr(kMaxAlbums), tr("Note"), Prompter::Icon::Warning);
    return false;
}

AlbumWorkspace::AddTarget AlbumWorkspace::AddPhotoTarget() const {
    if (albumList_.EntryCount() == 0) return AddTarget::NewAlbum;
    return current_ >= 0 ? AddTarget::CurrentAlbum : AddTarget::Nothing;
}

// A new album takes the entry after the last one, or the last entry itself
// when that album never got a photo (no gap is left between albums).
int AlbumWorkspace::NewAlbumEntry() {
    const int entries = albumList_.EntryCount();
    const bool lastIsEmpty = entries > 0 && project_.Albums[size_t(entries - 1)].PhotoCount() == 0;
    // Three entries with the third empty reuse album 2; three full entries make album 3 the fourth
    // entry.
    const int album = lastIsEmpty ? entries - 1 : entries;
    albumList_.SetEntryCount(album + 1);
    TSlideLists& slot = project_.Albums[size_t(album)];
    // The slot is cleared directly, outside the history, whether it is reused or new.
    slot.SetSlides({});
    slot.ThumbIndex = 0;
    albumList_.SetPicture(album, {});
    albumList_.CaptionChanged(album);
    current_ = -1;
    SetCurrent(album);
    return album;
}

void AlbumWorkspace::SetCurrent(int album) {
    if (album != current_) {
        // Switching albums cancels only the grid-row requests. Album-entry and added-file requests
        // keep running.
        for (auto it = wanted_.begin(); it != wanted_.end();) {
            if (it->second.target == Target::GridRow) {
                thumbnails_->Cancel(it->first);
                it = wanted_.erase(it);
            } else {
                ++it;
            }
        }
        current_ = album;
        photoGrid_.ShowAlbum(album >= 0 ? &project_.Albums[size_t(album)] : nullptr);
    }
    // The view hears of the album even when it did not change.
    view_.CurrentAlbumChanged(album);
}

void AlbumWorkspace::AddPictures(const QStringList& files, bool newAlbum) {
    if (Adding()) return;
    if (newAlbum && !MayCreateAlbum()) return;
    if (!newAlbum && current_ < 0) return;
    // NewAlbumEntry runs only once MayCreateAlbum has allowed it, and it creates the list entry
    // before any file is queued.
    const int album = newAlbum ? NewAlbumEntry() : current_;
    StartAdding(album, newAlbum, files);
}

void AlbumWorkspace::ChooseAndAddDirectory(bool newAlbum) {
    if (Adding() || (newAlbum && !MayCreateAlbum()) || (!newAlbum && current_ < 0)) return;
    const QString folder = prompter_.chooseFolder(tr("Please choose directory"), lastFolder_);
    if (folder.isEmpty()) return;
    lastFolder_ = folder;
    AddDirectory(folder, newAlbum);
}

void AlbumWorkspace::AddDirectory(const QString& folder, bool newAlbum) {
    if (Adding()) return;
    if (newAlbum && !MayCreateAlbum()) return;
    if (!newAlbum && current_ < 0) return;
    const int album = newAlbum ? NewAlbumEntry() : current_;
    const QStringList files = PictureLoader::CollectFolder(folder);
    // An empty folder leaves the entry NewAlbumEntry created; only its caption is refreshed.
    if (files.isEmpty()) {
        UpdateAlbumCaption(album);
        return;
    }
    StartAdding(album, newAlbum, files);
}

void AlbumWorkspace::StartAdding(int album, bool newAlbum, const QStringList& files) {
    AddingJob job;
    job.album = album;
    job.newAlbum = newAlbum;
    // The album's photo count and thumbnail before adding. FinishAdding builds its undo step from
    // the photos past firstAdded.
    job.firstAdded = project_.Albums[size_t(album)].PhotoCount();
    job.thumbBefore = project_.Albums[size_t(album)].ThumbIndex;
    job.files = files;
    job.results.resize(size_t(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Paths the project file cannot store are refused up front. Their result is set to a null
        // image at once, so TakeAddedResults steps past them, and their messages are shown at the
        // end.
        if (!ProjectFile::CanStorePath(files[i])) {
            job.refused.append(ProjectFile::UnstorablePathMessage(files[i]));
            job.results[size_t(i)] = QImage();
            continue;
        }
        const RequestId request = thumbnails_->Request(files[i], ThumbnailService::kGridEntry, TAdjust(),
                                                       project_.Format.FrameSize());
        // The key is the file's index in the job, which OnThumbnail uses to place the result.
        wanted_[request] = {Target::AddedFile, quint64(i)};
        job.requests.push_back(request);
    }
    adding_ = std::move(job);
    view_.AddingStarted(true);
    view_.AddingProgress(0);
    // Called at once, so a job whose files were all refused finishes without waiting for a
    // thumbnail.
    TakeAddedResults();
}

// Photos join the album in the order of the files, whatever order their
// pictures arrive in; a file whose picture did not load is left out.
void AlbumWorkspace::TakeAddedResults() {
    // A result is empty until its picture arrives, and a null image for a failed or refused file.
    // The loop stops at the first result still empty: with results for files 0 and 2 only, file 0
    // joins now and file 2 waits for file 1.
    while (adding_ && adding_->next < adding_->files.size() && adding_->results[size_t(adding_->next)]) {
        AddingJob& job = *adding_;
        const int i = job.next++;
        // The picture is taken out and a null image left behind, so the job does not keep it.
        QImage picture = std::exchange(*job.results[size_t(i)], QImage());
        TSlideLists& album = project_.Albums[size_t(job.album)];
        // When AddPhoto refuses a file, the grid, the entry and the caption stay untouched.
        if (!picture.isNull() && album.AddPhoto(job.files[i], EffectCodes::DrawForNewPhoto())) {
            if (current_ == job.album) photoGrid_.PhotoInserted(album.PhotoCount() - 1, picture);
            // An album's first photo gives its entry a picture.
            if (album.PhotoCount() == 1) RequestAlbumPicture(job.album);
            albumList_.CaptionChanged(job.album);
        }
        // Progress counts the files taken before this one: index 4 of 10 files shows 40.
        view_.AddingProgress(static_cast<int>(qint64(i) * 100 / job.files.size()));
    }
    if (adding_ && adding_->next >= adding_->files.size()) FinishAdding();
}

void AlbumWorkspace::CancelAdding() {
    // Cancelling finishes with the photos that have joined so far; the pending requests are
    // cancelled.
    if (AddingCancellable()) FinishAdding();
}

void AlbumWorkspace::FinishAdding() {
    // The job is moved out and adding_ reset first, so Adding() already reports false when the
    // step is pushed and followed.
    const AddingJob job = std::move(*adding_);
    adding_.reset();
    for (RequestId request : job.requests) {
        // Only requests still in wanted_ are pending. erase returns 0 for delivered ones, which
        // need no Cancel.
        if (wanted_.erase(request) != 0) thumbnails_->Cancel(request);
    }
    view_.AddingFinished();
    UpdateSizeEstimate();
    UpdateAlbumCaption(job.album);
    // The photos that joined are one step, however many files there were.
    const TSlideLists& album = project_.Albums[size_t(job.album)];
    std::vector<SlideListCommand::Entry> added;
    for (int index = job.firstAdded; index < album.PhotoCount(); ++index)
        added.push_back({index, album.Slide(index)});
    // The photos are already in the album when this step is pushed.
    if (QUndoCommand* command =
            SlideListCommand::Added(history_, job.album, std::move(added), job.thumbBefore))
        history_.Push(command);
    if (!job.refused.isEmpty()) prompter_.message(job.refused.join('\n'));
}

void AlbumWorkspace::OnThumbnail(RequestId request, const QImage& picture) {
    const auto found = wanted_.find(request);
    if (found == wanted_.end()) return; // no longer wanted
    const Wanted wanted = found->second;
    wanted_.erase(found);
    switch (wanted.target) {
    case Target::GridRow: {
        // Grid results are matched by row key, not by row, so a photo that has moved since its
        // request still gets its picture. A key no longer in the grid drops the result.
        const int row = photoGrid_.RowOfKey(wanted.key);
        if (row < 0) break;
        if (!picture.isNull()) {
            photoGrid_.SetPicture(row, picture);
        } else {
            // Kept in the album (a disk that is not plugged in): shown as such.
            const bool exists = QFileInfo(photoGrid_.Album()->Slide(row).Path).isFile();
            // A file still on disk that would not load gets the unreadable text; a file that is
            // gone gets the missing text.
            photoGrid_.SetUnavailable(
                row, exists ? PhotoGridModel::tr(PhotoGridModel::kUnreadableText.toUtf8().constData())
                            : PhotoGridModel::tr(PhotoGridModel::kMissingText.toUtf8().constData()));
        }
        break;
    }
    case Target::AlbumEntry: {
        const int album = static_cast<int>(wanted.key);
        // Only the newest request for an album counts. A result for an entry that has been
        // requested again since is dropped.
        if (entryRequests_[size_t(album)] != request) break;
        entryRequests_[size_t(album)] = 0;
        albumList_.SetPicture(album, picture);
        break;
    }
    case Target::AddedFile:
        // A result that arrives after the job ended is dropped.
        if (!adding_) break;
        adding_->results[size_t(wanted.key)] = picture;
        TakeAddedResults();
        break;
    }
}

void AlbumWorkspace::RequestGridPicture(int row) {
    const TSlideLists* album = photoGrid_.Album();
    if (!album || row < 0 || row >= album->PhotoCount()) return;
    // The slide's adjustments go with the request, so the grid shows the photo as adjusted.
    const RequestId request = thumbnails_->Request(album->Slide(row).Path, ThumbnailService::kGridEntry,
                                                   album->Slide(row).Adjust, project_.Format.FrameSize());
    wanted_[request] = {Target::GridRow, photoGrid_.RowKey(row)};
}

void AlbumWorkspace::RequestAlbumPicture(int album) {
    if (album < 0 || album >= TProject::kAlbumSlots) return;
    RequestId& pending = entryRequests_[size_t(album)];
    // A pending request for this entry is cancelled first, so each album has at most one entry
    // request outstanding.
    if (pending != 0) {
        wanted_.erase(pending);
        thumbnails_->Cancel(pending);
        pending = 0;
    }
    const TSlideLists& slides = project_.Albums[size_t(album)];
    if (slides.PhotoCount() == 0) {
        albumList_.SetPicture(album, {});
        return;
    }
    const int thumb = slides.EffectiveThumbIndex();
    // Before the grid's pictures still queued: while a folder is being added,
    // the new album's entry would otherwise wait for every other file.
    pending = thumbnails_->Request(slides.Slide(thumb).Path, ThumbnailService::kAlbumEntry,
                                   slides.Slide(thumb).Adjust, project_.Format.FrameSize(),
                                   ThumbnailService::Order::First);
    // The key is the album index, checked against entryRequests_ on delivery.
    wanted_[pending] = {Target::AlbumEntry, quint64(album)};
}

void AlbumWorkspace::FillGrid() {
    for (int row = 0; row < photoGrid_.rowCount(); ++row)
        RequestGridPicture(row);
    const TSlideLists* album = photoGrid_.Album();
    // Focus goes to the thumbnail photo, or -1 when the album is empty or none is shown.
    view_.FocusPhoto(album && album->PhotoCount() > 0 ? album->EffectiveThumbIndex() : -1);
}

void AlbumWorkspace::SelectAlbum(int album) {
    if (Adding() || album < 0 || album == current_ || album >= albumList_.EntryCount()) return;
    SetCurrent(album);
    FillGrid();
}

void AlbumWorkspace::DeleteSelectedAlbum() {
    if (Adding() || current_ < 0 || history_.Locked()) return;
    if (!prompter_.question(tr("Do you want to delete the album?"), tr("Note"))) return;
    DeleteAlbum();
    UpdateSizeEstimate();
}

void AlbumWorkspace::DeleteAlbum() {
    const int selected = current_;
    const int entries = albumList_.EntryCount();
    if (selected < 0 || selected >= entries) return;
    history_.Push(new DeleteAlbumCommand(history_, selected, entries));
}

void AlbumWorkspace::DeletePhotos(const QList<int>& selection) {
    if (Adding() || current_ < 0 || selection.isEmpty() || history_.Locked()) return;
    const int album = current_;
    // Nothing is pushed when Remove returns null.
    SlideListCommand* remove = SlideListCommand::Remove(history_, album, selection);
    if (!remove) return;
    // Every photo gone: the album goes too, in the same step.
    const int entries = albumList_.EntryCount();
    QUndoStack& stack = history_.Stack();
    // The macro makes the removal, and the album's deletion once it is empty, a single undo step.
    // push runs the removal's redo, so the photo count below is the count after removal. entries
    // is read before it.
    stack.beginMacro(remove->text());
    stack.push(remove);
    if (project_.Albums[size_t(album)].PhotoCount() == 0)
        stack.push(new DeleteAlbumCommand(history_, album, entries));
    stack.endMacro();
}

void AlbumWorkspace::SetThumbPhoto(int row) {
    if (Adding() || current_ < 0) return;
    TSlideLists& album = project_.Albums[size_t(current_)];
    if (row < 0 || row >= album.PhotoCount()) return;
    AlbumFieldsCommand::Fields after = AlbumFieldsCommand::FieldsOf(album);
    after.ThumbIndex = row;
    if (QUndoCommand* command = AlbumFieldsCommand::Make(history_, current_, after, tr("Set Thumbnail")))
        history_.Push(command);
}

void AlbumWorkspace::MoveAlbum(int direction) {
    const int selected = current_;
    // A negative direction moves up one place, anything else down one. Moves past either end are
    // ignored.
    const int other = selected + (direction < 0 ? -1 : 1);
    if (Adding() || selected < 0 || other < 0 || other >= albumList_.EntryCount()) return;
    history_.Push(new MoveAlbumCommand(history_, selected, other));
}

void AlbumWorkspace::MovePhotos(const QList<int>& selection, int insertion) {
    if (Adding() || current_ < 0 || selection.isEmpty()) return;
    TSlideLists& album = project_.Albums[size_t(current_)];
    // Only the first selected row moves. Row 2 dropped at insertion 5 goes to 4, since taking it
    // out shifts the later rows up. Dropped at 3 it would stay at 2, so nothing is pushed.
    const int first = *std::min_element(selection.begin(), selection.end());
    insertion = std::clamp(insertion, 0, album.PhotoCount());
    if (first < 0 || first >= album.PhotoCount() || first == insertion) return;
    const int target = first > insertion ? insertion : insertion - 1;
    if (target == first) return;
    history_.Push(new MoveSlideCommand(history_, current_, first, target));
}

void AlbumWorkspace::SetSlideRecord(int album, int photo, const TAdjust& record) {
    if (Adding() || album < 0 || album >= TProject::kAlbumSlots) return;
    if (QUndoCommand* command =
            SlideValuesCommand::Records(history_, album, {photo}, {record}, tr("Edit Texts")))
        history_.Push(command);
}

void AlbumWorkspace::SetMusic(int album, const QStringList& musics) {
    if (Adding() || album < 0 || album >= TProject::kAlbumSlots) return;
    AlbumFieldsCommand::Fields after = AlbumFieldsCommand::FieldsOf(project_.Albums[size_t(album)]);
    after.Musics = musics;
    if (QUndoCommand* command = AlbumFieldsCommand::Make(history_, album, after, tr("Change Music")))
        history_.Push(command);
}

void AlbumWorkspace::FitToMusic(const std::function<int(const QString&)>& length) {
    // fitting_ lets only one fit run at a time.
    if (fitting_ || Adding() || current_ < 0 || history_.Locked()) return;
    const int album = current_;
    // A copy of the music list, compared again in FinishFitToMusic.
    const QStringList musics = project_.Albums[size_t(album)].Musics;
    if (project_.Albums[size_t(album)].PhotoCount() == 0) return;
    fitting_ = true;
    if (fitter_.joinable()) fitter_.join(); // the last one has delivered
    std::weak_ptr<bool> alive = alive_;
    // The lengths are read on a separate thread, which holds copies of the album index, the music
    // list and the length callback. The result is posted back.
    fitter_ = std::thread([this, alive, post = post_, album, musics, length] {
        const qint64 seconds = EncoderMusicList::PlayedSeconds(musics, length);
        post([this, alive, album, musics, seconds] {
            if (alive.lock()) FinishFitToMusic(album, musics, seconds);
        });
    });
}

void AlbumWorkspace::FinishFitToMusic(int albumIndex, const QStringList& musics, qint64 seconds) {
    // fitting_ is cleared first, so every return below allows a new fit.
    fitting_ = false;
    const TSlideLists& album = project_.Albums[size_t(albumIndex)];
    // Changed while the lengths were read (another list, a project opened):
    // the lengths are not this music's.
    if (history_.Locked() || album.Musics != musics || album.PhotoCount() == 0) return;
    if (seconds <= 0) {
        prompter_.message(tr("Album %1 has no music to fit its photos to.").arg(albumIndex + 1), tr("Note"));
        return;
    }
    std::vector<SlideTiming::PhotoTimes> times;
    for (const TSlide& slide : album.Slides())
        times.push_back(slide.Times);
    // FitToLength returns a display time for each photo, or a problem text when the album cannot
    // be fitted.
    const SlideTiming::Fit fit = SlideTiming::FitToLength(times, album.PhotoDuration, album.TransDuration,
                                                          project_.FrameRate, seconds);
    if (!fit.problem.isEmpty()) {
        prompter_.message(fit.problem, tr("Note"), Prompter::Icon::Warning);
        return;
    }
    QList<int> photos;
    QList<SlideValuesCommand::Ways> ways;
    // Only each photo's display time changes; the whole album becomes one Fit to Music step.
    for (int photo = 0; photo < album.PhotoCount(); ++photo) {
        SlideValuesCommand::Ways way = SlideValuesCommand::Ways::Of(album.Slide(photo));
        way.times.display = fit.display[size_t(photo)];
        photos.append(photo);
        ways.append(way);
    }
    if (QUndoCommand* command =
            SlideValuesCommand::SlideWays(history_, albumIndex, photos, ways, tr("Fit to Music")))
        history_.Push(command);
}

bool AlbumWorkspace::LeaveMenuPage() {
    if (PlayerPoweredOn && PlayerPoweredOn()) {
        prompter_.message(tr(kPreviewOn));
        return false;
    }
    return true;
}

bool AlbumWorkspace::ShowPage(int page) {
    // Pages are 1 to 3. A switch is refused while adding, or to the page already shown.
    if (Adding() || page < 1 || page > 3 || page == page_) return false;
    const bool producing = ProductionRunning && ProductionRunning();
    // While a production runs, page 3 cannot be left.
    if (page != 3 && page_ == 3 && producing) {
        prompter_.message(tr(kMakingDvd));
        return false;
    }
    if (page_ == 2 && !LeaveMenuPage()) return false;
    // Leaving page 1 needs at least one album and rebuilds the menu from the albums. A rebuild
    // error is shown but does not stop the switch.
    if (page_ == 1 && page != 1) {
        if (project_.AlbumCount() == 0) {
            prompter_.message(tr(kNoAlbum));
            return false;
        }
        QString error;
        RebuildMenu(project_, menu_, &error);
        if (!error.isEmpty()) prompter_.message(error);
    }
    if (page == 3) {
        QString error;
        DrawMenuBackground(project_, menu_, &error);
        menu_.RefreshMenu();
    }
    page_ = page;
    view_.PageChanged(page);
    return true;
}

void AlbumWorkspace::RebuildWorkspace() {
    // Clears everything, then rebuilds from the project and shows the last album.
    ClearWorkspace();
    const int count = project_.AlbumCount();
    if (count == 0) return;
    albumList_.SetEntryCount(count);
    for (int album = 0; album < count; ++album)
        RequestAlbumPicture(album);
    SetCurrent(count - 1);
    FillGrid();
    QString error;
    RebuildMenu(project_, menu_, &error);
    if (!error.isEmpty()) prompter_.message(error);
    UpdateSizeEstimate();
}

void AlbumWorkspace::ClearWorkspace() {
    // A running add is finished first, which pushes its photos as a step. Then every request is
    // cancelled and forgotten.
    if (adding_) FinishAdding();
    thumbnails_->CancelAll();
    wanted_.clear();
    // Zero means no entry request is pending for that album.
    std::fill(entryRequests_.begin(), entryRequests_.end(), 0);
    albumList_.SetEntryCount(0);
    SetCurrent(-1);
    UpdateSizeEstimate();
}

void AlbumWorkspace::RefreshAlbumEntry(int album) {
    RequestAlbumPicture(album);
    UpdateAlbumCaption(album);
}

void AlbumWorkspace::RefreshPhoto(int row) {
    RequestGridPicture(row);
    photoGrid_.EffectCodeChanged(row);
}

// "1.23 GB of 4.70 GB", the numbers as the user's locale writes them.
QString AlbumWorkspace::SizeText(qint64 bytes) {
    const QLocale locale;
    // Decimal gigabytes: 1,230,000,000 bytes shows as 1.23.
    return tr("%1 GB of %2 GB")
        .arg(locale.toString(double(bytes) / 1e9, 'f', 2),
             locale.toString(double(DiscPlan::kDiscBytes) / 1e9, 'f', 2));
}

// What the DVD of the project will hold, from the plan a DVD run follows.
void AlbumWorkspace::UpdateSizeEstimate() {
    // With no albums the estimate is zero.
    if (project_.AlbumCount() == 0) {
        view_.SizeEstimateChanged(SizeText(0), 0);
        return;
    }
    const DiscPlan plan = DiscPlanner::Plan(project_);
    QString hint = SizeText(plan.PredictedBytes());
    if (!plan.Fits())
        hint += tr(" - too long for one DVD: remove %1 minutes").arg(plan.MinutesToRemove());
    else if (plan.Lowered())
        hint += tr(" - video at %1 kbit/s").arg(plan.VideoBitRate() / 1000);
    // The second value is in decimal megabytes: 1,230,000,000 bytes gives 1230.
    view_.SizeEstimateChanged(hint, static_cast<int>(plan.PredictedBytes() / 1'000'000));
}

void AlbumWorkspace::UpdateAlbumCaption(int album) {
    albumList_.CaptionChanged(album);
}
