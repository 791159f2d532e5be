#pragma once
#include <QList>
#include <QString>

// What the main window shows of the album workspace besides its two lists
// (AlbumListModel, PhotoGridModel). Called on the UI thread.
class AlbumWorkspaceView {
public:
    virtual ~AlbumWorkspaceView() = default;

    // The adding-progress strip: shown (with or without its Cancel button),
    // moved (0..100), closed. While it shows, page 1 takes no command.
    virtual void AddingStarted(bool cancellable) = 0;
    virtual void AddingProgress(int percent) = 0;
    virtual void AddingFinished() = 0;
    // The album list's selection: the current album, or -1 for none.
    virtual void CurrentAlbumChanged(int album) = 0;
    // The grid's focused photo, the only one selected; -1 for none.
    virtual void FocusPhoto(int row) = 0;
    // The grid's selection after an undo or redo: `rows` selected, the
    // first one focused and scrolled to.
    virtual void SelectPhotos(const QList<int>& rows) { FocusPhoto(rows.isEmpty() ? -1 : rows.front()); }
    // The disc-size bar: its hint ("0.09 GB of 4.70 GB", with the lowered video
    // rate or the minutes to remove when the plan has them) and its position
    // in megabytes of 1,000,000 bytes (a full disc is 4700).
    virtual void SizeEstimateChanged(const QString& hint, int megabytes) = 0;
    // Page 1, 2 or 3 became active: its step button is disabled and in
    // front, the other two enabled; the size bar shows on page 1 only. On
    // page 3 the burn page selects "Burn Video DVD" as if the user had.
    virtual void PageChanged(int page) = 0;
};
