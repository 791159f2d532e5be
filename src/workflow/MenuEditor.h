#pragma once
#include "render/ThumbnailCache.h"
#include "render/ThumbnailService.h"
#include "workflow/MenuPictureListModel.h"
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_map>

class Prompter;
struct TAdjust;
class TDVDMenu;
class TProject;

// The "Edit Menu" page without widgets: the menu picture list and the
// commands on the menu background ("<<", "Add Picture", "Delete Picture",
// the side file after "Text" and "Adjust") and on the buttons (a drag or a
// keyboard nudge of one, "Reset"). With a history each command is a step of
// it, undone with the files it wrote or deleted. The menu control shows the
// result; the user hears of failures through the Prompter.
//
// The list holds the pictures of the writable menu picture folder by name,
// each drawn with the adjustments of its side file. Thumbnails come from a
// thumbnail service on worker threads and are handed to the UI thread
// through `post`.
//
// Threads: everything here runs on the UI thread.
class ProjectHistory;

class MenuEditor {
    Q_DECLARE_TR_FUNCTIONS(MenuEditor)

public:
    using Post = std::function<void(std::function<void()> work)>;

    MenuEditor(TProject& project, TDVDMenu& menu, Prompter& prompter, Post post, const QString& pictureFolder,
               const QString& thumbnailCacheFolder = ThumbnailCache::DefaultFolder());
    ~MenuEditor();
    MenuEditor(const MenuEditor&) = delete;
    MenuEditor& operator=(const MenuEditor&) = delete;

    // The project's history, when edits here are to be undoable steps of
    // it (the main window's); unset, they change the project directly.
    ProjectHistory* History = nullptr;
    // The menu music dialog's "Close": the menu's music list.
    void SetMenuMusic(const QStringList& musics);

    // The list wants `row` selected and scrolled into view (after "Add
    // Picture" and "Delete Picture").
    std::function<void(int row)> OnSelectPicture;

    MenuPictureListModel& Pictures() { return pictures_; }
    QString PictureFolder() const { return folder_; }
    // The list of the folder's pictures, as at start-up.
    void LoadPictures();
    // The row of the menu background in the list, or -1.
    int BackgroundRow() const;

    // "<<" and a double click in the list: the picture of `row` becomes the
    // menu background.
    void ChooseBackground(int row);
    // "Add Picture": asks for a picture and adds it (AddPictureFile).
    void AddPicture();
    // Copies `source` byte for byte into the picture folder under the first
    // free name and appends it to the list, selected. The row, or -1 (after
    // a message) when the copy failed.
    int AddPictureFile(const QString& source);
    // "Delete Picture": the picture of `row` leaves the list and the disk;
    // when it is the background, its neighbour becomes the background first.
    // The last picture is kept, after a message.
    void DeletePicture(int row);
    // "Text": the background as the texts dialog edits it (the frame size,
    // MenuAdjust's adjustments, no texts); StoreTexts takes its result.
    QImage TextsPicture();
    void StoreTexts(const TAdjust& edited);
    // "Adjust": MenuAdjust as the side file holds it, for the adjust dialog;
    // StoreAdjustments with what its OK gave.
    void PrepareAdjustments();
    void StoreAdjustments(const TAdjust& edited);
    // "Reset": the default button layout into the albums, then the menu
    // rebuilt from them. Captions stay as they are.
    void ResetLayout();
    // The menu control moved `button` (a drag ended, or a nudge by the
    // keyboard): its place goes into its album, "Move Button". Nudges of one
    // button in a row make one step, as one drag does.
    void ButtonMoved(int button, bool byKeyboard);

    // The name "Add Picture" copies to: "001.jpg", then "00" + n + ".jpg"
    // for n = 2, 3, ... A name is taken while the picture or its side file
    // exists, so a new picture never inherits a deleted one's texts.
    static QString FirstFreeName(const QString& folder);
    // The filters of the picture open dialog, joined for the Prompter.
    static QString PictureFilter();

private:
    using RequestId = ThumbnailService::RequestId;

    // Runs `change` as one step named `name` of the history, with the files
    // of `paths` kept for its undo; without a history it just runs.
    void FileStep(const QString& name, const QStringList& paths, const std::function<void()>& change);
    // After an undo or redo of such a step: the list and background anew.
    void FollowFiles(const QString& error);
    void DoChooseBackground(int row);
    int DoAddPictureFile(const QString& source, const QString& target);
    void DoDeletePicture(int row);
    void RequestPicture(const QString& path);
    void OnThumbnail(RequestId request, const QImage& picture);
    void RedrawBackground();
    // After MenuAdjust changed: side file, background, list entry.
    void StoreMenuAdjust();
    void Report(const QString& error);

    TProject& project_;
    TDVDMenu& menu_;
    Prompter& prompter_;
    Post post_;
    QString folder_;
    QString lastFolder_;
    int gesture_ = 0;       // the drag or nudges a button move belongs to
    int nudgedButton_ = -1; // the button the last move nudged, -1 after a drag
    MenuPictureListModel pictures_;
    std::unordered_map<RequestId, QString> wanted_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last: destroyed first, so that no delivery outlives the rest.
    std::unique_ptr<ThumbnailService> thumbnails_;
};
