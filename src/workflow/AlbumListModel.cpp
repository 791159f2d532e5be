#include "workflow/AlbumListModel.h"
#include "core/ProjectSummary.h"
#include "core/SlideTiming.h"
#include "core/TProject.h"
#include <cmath>

namespace {

// The album's line in the list, "5 files - 00:00:25" in English, in the
// user's language (ProjectSummary::AlbumCaption stays English for the
// command line's JSON).
QString ShownCaption(const TSlideLists& album) {
    const qint64 seconds = std::llround(SlideTiming::PhotoSeconds(album));
    //: An album in the album list: its photo count and how long its slideshow runs (hh:mm:ss).
    return AlbumListModel::tr("%n files - %1", nullptr, album.PhotoCount())
        .arg(ProjectSummary::DurationText(seconds));
}

} // namespace

void AlbumListModel::SetEntryCount(int count) {
    count = std::clamp(count, 0, TProject::kAlbumSlots);
    if (count == EntryCount()) return;
    if (count > EntryCount()) {
        beginInsertRows({}, EntryCount(), count - 1);
        pictures_.resize(size_t(count));
        endInsertRows();
    } else {
        beginRemoveRows({}, count, EntryCount() - 1);
        pictures_.resize(size_t(count));
        endRemoveRows();
    }
}

void AlbumListModel::SetPicture(int entry, const QImage& picture) {
    if (!ValidEntry(entry)) return;
    pictures_[size_t(entry)] = picture;
    emit dataChanged(index(entry), index(entry), {Qt::DecorationRole});
}

QImage AlbumListModel::Picture(int entry) const {
    return ValidEntry(entry) ? pictures_[size_t(entry)] : QImage();
}

void AlbumListModel::SwapPictures(int a, int b) {
    if (!ValidEntry(a) || !ValidEntry(b)) return;
    std::swap(pictures_[size_t(a)], pictures_[size_t(b)]);
    emit dataChanged(index(std::min(a, b)), index(std::max(a, b)));
}

void AlbumListModel::RemoveEntry(int entry) {
    if (!ValidEntry(entry)) return;
    beginRemoveRows({}, entry, entry);
    pictures_.erase(pictures_.begin() + entry);
    endRemoveRows();
}

void AlbumListModel::CaptionChanged(int entry) {
    if (ValidEntry(entry))
        emit dataChanged(index(entry), index(entry), {Qt::DisplayRole, Qt::AccessibleTextRole});
}

int AlbumListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : EntryCount();
}

QVariant AlbumListModel::data(const QModelIndex& index, int role) const {
    const int entry = index.row();
    if (!index.isValid() || !ValidEntry(entry)) return {};
    switch (role) {
    case Qt::DecorationRole:
        return pictures_[size_t(entry)];
    case Qt::DisplayRole:
        return ShownCaption(project_.Albums[size_t(entry)]);
    case Qt::AccessibleTextRole:
        return AccessibleText(entry);
    case Qt::ToolTipRole:
        return tr("Album %1: %2").arg(entry + 1).arg(ShownCaption(project_.Albums[size_t(entry)]));
    default:
        return {};
    }
}

// Read out as the album's menu caption and its photo count: "Holiday, 5
// photos"; an album without a caption is called by its number.
QString AlbumListModel::AccessibleText(int entry) const {
    const TSlideLists& album = project_.Albums[size_t(entry)];
    const QString caption = album.ThumbText.trimmed();
    const int count = album.PhotoCount();
    const QString name = caption.isEmpty() ? tr("Album %1").arg(entry + 1) : caption;
    //: An album in the album list, read by a screen reader: its name and photo count.
    return count == 1 ? tr("%1, 1 photo").arg(name) : tr("%1, %n photos", nullptr, count).arg(name);
}
