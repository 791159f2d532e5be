#pragma once
#include "render/ThumbnailCache.h"
#include "render/ThumbnailService.h"
#include "workflow/AlbumListModel.h"
#include "workflow/PhotoGridModel.h"
#include "workflow/ProjectHistory.h"
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

class AlbumWorkspaceView;
class Prompter;
class TDVDMenu;
class TProject;

// The "Add Photos" page and the step buttons without widgets: the albums and
// photos of the project as two list models, the commands that edit them
// (adding pictures and folders, selecting, deleting, moving, the thumbnail
// photo), the album captions, the disc-size estimate and the page changes.
// The albums hold the menu buttons' places and captions; the menu control
// shows them, also after a step of the history changed them.
// It talks to the user through the Prompter and tells the window what else
// changed through AlbumWorkspaceView.
//
// Pictures come from a thumbnail service on worker threads; its deliveries
// are handed to the UI thread through `post` (in order, never inline) and
// fill the lists as they arrive, so no command waits for a decode. Adding
// files appends the photos in the order given; a file that does not load is
// skipped without a message.
//
// Threads: everything here runs on the UI thread.
class AlbumWorkspace {
    Q_DECLARE_TR_FUNCTIONS(AlbumWorkspace)

public:
    using Post = std::function<void(std::function<void()> work)>;
    // Where "Add Photo" adds.
    enum class AddTarget { NewAlbum, CurrentAlbum, Nothing };

    AlbumWorkspace(TProject& project, TDVDMenu& menu, Prompter& prompter, AlbumWorkspaceView& view, Post post,
                   const QString& thumbnailCacheFolder = ThumbnailCache::DefaultFolder());
    ~AlbumWorkspace();
    AlbumWorkspace(const AlbumWorkspace&) = delete;
    AlbumWorkspace& operator=(const AlbumWorkspace&) = delete;

    // Asked by the step buttons: whether a production run works, whether the
    // preview player is powered on. Unset: no.
    std::function<bool()> ProductionRunning;
    std::function<bool()> PlayerPoweredOn;

    // The project's undo history: every edit made here, and by the dialogs
    // that edit albums and photos, is a step of it. Refused while pictures
    // are being added, a production run works or the player is powered on.
    ProjectHistory& History() { return history_; }
    AlbumListModel& AlbumList() { return albumList_; }
    PhotoGridModel& PhotoGrid() { return photoGrid_; }
    int CurrentAlbum() const { return current_; }
    int Page() const { return page_; }
    bool Adding() const { return adding_.has_value(); }
    bool AddingCancellable() const { return adding_ && adding_->cancellable; }
    QString LastFolder() const { return lastFolder_; }

    // The picture file dialogs' filters in Qt's form (space-separated
    // patterns, both letter cases), the first one, "Image Type", for every
    // extension the picture loader reads.
    static QStringList PictureFilters();

    // "Add Album" and the grid's context menu: false, after the note "Max 9
    // slideshow", when nine albums exist.
    bool MayCreateAlbum();
    // "Add Photo": a new album when there is none, the current one when one
    // is selected, else nothing.
    AddTarget AddPhotoTarget() const;
    // Adds the files in order, into a new album or the current one.
    void AddPictures(const QStringList& files, bool newAlbum);
    // Files dropped on the grid: into a new album when there is none, else
    // into the current one. What does not load as a picture is skipped.
    void AddDroppedFiles(const QStringList& files);
    // "Please choose directory", starting in the last folder chosen; on OK
    // adds the folder's pictures (AddDirectory).
    void ChooseAndAddDirectory(bool newAlbum);
    void AddDirectory(const QString& folder, bool newAlbum);
    // Cancel or Esc while a cancellable adding runs.
    void CancelAdding();

    void SelectAlbum(int album);
    // "Delete Album" (asks first); "Delete Photo" and the Delete key on the
    // grid's selection; "Thumb" and a double click on a photo.
    void DeleteSelectedAlbum();
    void DeletePhotos(const QList<int>& selection);
    void DeleteAlbum();
    void SetThumbPhoto(int row);
    // "Up" (-1) and "Down" (+1) on the album list.
    void MoveAlbum(int direction);
    // Photos dragged inside the grid: the first of the selection goes before
    // the photo at `insertion` (the photo count for the end).
    void MovePhotos(const QList<int>& selection, int insertion);
    // The texts dialog's OK: the slide record of one photo.
    void SetSlideRecord(int album, int photo, const TAdjust& record);
    // The music dialog's "Close": the album's music list.
    void SetMusic(int album, const QStringList& musics);
    // "Fit to Music": the current album's photos get display times that
    // make the album last as long as its music list played once (photos
    // set by hand keep their ratio, none below a second), as one step. A
    // message instead when the album has no music or too little for its
    // photos. `length` gives a music file's whole seconds (the audio
    // library's when empty). The lengths are read on a worker thread (each
    // file is decoded to the last sample): the step comes when they are
    // known, and only if the album's music is still the list that was read.
    // Another click meanwhile is ignored.
    void FitToMusic(const std::function<int(const QString&)>& length = {});
    bool FittingToMusic() const { return fitting_; }

    // The step buttons "1 Photos", "2 Menu" and "3 Burn": false when a rule
    // keeps the page (after its message) or while pictures are being added.
    bool ShowPage(int page);
    // After a project was opened: the album list, the last album in the
    // grid, the menu control. After "New": everything empty.
    void RebuildWorkspace();
    void ClearWorkspace();
    // The thumbnail and caption of one album entry, after its photos or
    // records changed elsewhere (dialogs); one grid entry likewise.
    void RefreshAlbumEntry(int album);
    void RefreshPhoto(int row);
    void UpdateSizeEstimate();
    static QString SizeText(qint64 bytes);
    void UpdateAlbumCaption(int album);

private:
    using RequestId = ThumbnailService::RequestId;
    enum class Target { GridRow, AlbumEntry, AddedFile };
    struct Wanted {
        Target target;
        quint64 key = 0; // grid row key, album entry or file index
    };
    struct AddingJob {
        int album = 0;
        bool newAlbum = false;
        bool cancellable = true;
        QStringList files;
        std::vector<std::optional<QImage>> results;
        std::vector<RequestId> requests;
        QStringList refused;
        int next = 0;
        int firstAdded = 0; // where the album's new photos start
        int thumbBefore = 0;
    };

    void OnThumbnail(RequestId request, const QImage& picture);
    void RequestGridPicture(int row);
    void RequestAlbumPicture(int album);
    void FillGrid();
    int NewAlbumEntry();
    void SetCurrent(int album);
    void StartAdding(int album, bool newAlbum, const QStringList& files);
    void TakeAddedResults();
    void FinishAdding();
    // The music list of `album` plays `seconds`: its photos' times, as one step.
    void FinishFitToMusic(int album, const QStringList& musics, qint64 seconds);
    void FollowHistory(const HistoryStep& step);
    void ShowMenuButtons();
    bool LeaveMenuPage();

    TProject& project_;
    ProjectHistory history_{project_};
    TDVDMenu& menu_;
    Prompter& prompter_;
    AlbumWorkspaceView& view_;
    Post post_;
    AlbumListModel albumList_;
    PhotoGridModel photoGrid_;
    int current_ = -1;
    int page_ = 1;
    QString lastFolder_;
    std::optional<AddingJob> adding_;
    std::unordered_map<RequestId, Wanted> wanted_;
    std::vector<RequestId> entryRequests_;
    bool fitting_ = false;
    std::thread fitter_; // reads the music's lengths for Fit to Music
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last: destroyed first, so that no delivery outlives the rest.
    std::unique_ptr<ThumbnailService> thumbnails_;
};
