#pragma once
#include <QAbstractListModel>
#include <QCoreApplication>
#include <QImage>
#include <vector>

class TProject;

// The album list of the "Add Photos" page: one entry per album in album
// order, showing the album's thumbnail photo with its adjustments (a null
// picture until it has arrived) above its caption "n files - hh:mm:ss". The
// list may hold one entry more than the project's album count: a new album
// that has no photo yet. The album workspace tells it what changed.
class AlbumListModel : public QAbstractListModel {
    Q_DECLARE_TR_FUNCTIONS(AlbumListModel)

public:
    explicit AlbumListModel(const TProject& project) : project_(project) {}

    void SetEntryCount(int count);
    int EntryCount() const { return static_cast<int>(pictures_.size()); }
    void SetPicture(int entry, const QImage& picture);
    QImage Picture(int entry) const;
    // Entries a and b exchange pictures (their captions follow the albums).
    void SwapPictures(int a, int b);
    void RemoveEntry(int entry);
    // The caption of an entry changed.
    void CaptionChanged(int entry);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString AccessibleText(int entry) const;
    bool ValidEntry(int entry) const { return entry >= 0 && entry < EntryCount(); }

    const TProject& project_;
    std::vector<QImage> pictures_;
};
