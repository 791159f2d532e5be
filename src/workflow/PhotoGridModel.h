#pragma once
#include <QAbstractListModel>
#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <functional>
#include <vector>

struct TSlideLists;

// The photo grid of the "Add Photos" page: one row per photo of the current
// album, in slide order. A row shows the photo's thumbnail with its
// adjustments (a null picture until it has arrived) and carries its effect
// code for the icon in its corner. The album workspace edits the album and
// tells this model what changed; the model never edits the album.
class PhotoGridModel : public QAbstractListModel {
    Q_DECLARE_TR_FUNCTIONS(PhotoGridModel)

public:
    // OwnTimeRole: the photo's own display time as shown ("4.5 s"), empty
    // when it has the album's.
    enum Role { EffectCodeRole = Qt::UserRole + 1, PathRole, MissingRole, OwnTimeRole };
    // What a row shows under its placeholder when its picture did not load.
    static const QString kMissingText;
    static const QString kUnreadableText;

    // The album shown, or none; resets the rows (all pictures pending).
    void ShowAlbum(const TSlideLists* album);
    const TSlideLists* Album() const { return album_; }
    // The same photos now live in another album slot: no row changes.
    void FollowAlbum(const TSlideLists* album) { album_ = album; }

    // The album gained a photo at `row` / lost the one at `row` / moved the
    // one at `from` before the row now at `to` (after the move it is at `to`).
    void PhotoInserted(int row, const QImage& picture = {});
    void PhotoRemoved(int row);
    void PhotoMoved(int from, int to);
    void SetPicture(int row, const QImage& picture);
    // The row's picture could not be read (a photo on a disk that is not
    // plugged in, a damaged file): MissingRole then says why in a few words.
    void SetUnavailable(int row, const QString& why);
    void EffectCodeChanged(int row);
    // A stable key of each row, kept through moves, for late pictures.
    quint64 RowKey(int row) const;
    int RowOfKey(quint64 key) const;

    // Drag and drop: photos dragged inside the grid ask to move before the
    // row dropped on (the row count for the end); files dropped from outside
    // ask to be added. Other drops are refused.
    std::function<void(const QList<int>& rows, int insertion)> OnMoveRequested;
    std::function<void(const QStringList& files)> OnFilesDropped;
    static constexpr const char* kRowsMimeType = "application/x-quendra-photo-rows";

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    struct Row {
        quint64 key;
        QImage picture;
        QString unavailable;
    };
    Row NewRow(const QImage& picture) { return {++lastKey_, picture, {}}; }
    bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }
    QString OwnTime(int row) const;

    const TSlideLists* album_ = nullptr;
    std::vector<Row> rows_;
    quint64 lastKey_ = 0;
};
