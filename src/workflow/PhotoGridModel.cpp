/*
 * Mirrors one album's photos as rows that hold only view data: a thumbnail, a reason it could not
 * be read, and a key from an increasing counter that survives moves. Names, paths, effect codes
 * and display times are read from the album on each data() call. The album's editor must therefore
 * call PhotoInserted, PhotoRemoved, PhotoMoved and EffectCodeChanged in step with its own edits.
 * Drag and drop only encodes the dragged row numbers and turns drops into OnMoveRequested or
 * OnFilesDropped calls; the grid never rearranges itself on a drop.
 */
#include "workflow/PhotoGridModel.h"
#include "core/SlideTiming.h"
#include "core/TSlideLists.h"
#include "render/TransitionEffects.h"
#include <QDataStream>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QUrl>

// QT_TR_NOOP only marks these texts for translation; the constants hold the untranslated source
// text.
const QString PhotoGridModel::kMissingText = QT_TR_NOOP("not found");
const QString PhotoGridModel::kUnreadableText = QT_TR_NOOP("cannot be read");

void PhotoGridModel::ShowAlbum(const TSlideLists* album) {
    beginResetModel();
    album_ = album;
    rows_.clear();
    // A null album gives no rows. Each row gets a fresh key and a null picture.
    const int count = album ? album->PhotoCount() : 0;
    for (int i = 0; i < count; ++i)
        rows_.push_back(NewRow({}));
    endResetModel();
}

void PhotoGridModel::PhotoInserted(int row, const QImage& picture) {
    // An out-of-range row is clamped: too large appends at the end, negative inserts at the front.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, NewRow(picture));
    endInsertRows();
}

void PhotoGridModel::PhotoRemoved(int row) {
    if (!ValidRow(row)) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void PhotoGridModel::PhotoMoved(int from, int to) {
    if (!ValidRow(from) || !ValidRow(to) || from == to) return;
    // Qt names the destination as the row before which the moved row goes.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // The row is taken out with its key and reinserted at `to`. Moving 1 to 3 in A B C D gives A C
    // D B, which Qt is told as destination 4.
    Row moved = std::move(rows_[size_t(from)]);
    rows_.erase(rows_.begin() + from);
    rows_.insert(rows_.begin() + to, std::move(moved));
    endMoveRows();
}

void PhotoGridModel::SetPicture(int row, const QImage& picture) {
    if (!ValidRow(row)) return;
    rows_[size_t(row)].picture = picture;
    // An arriving picture clears any earlier unavailable reason, so the accessible text changes
    // too.
    rows_[size_t(row)].unavailable.clear();
    emit dataChanged(index(row), index(row), {Qt::DecorationRole, MissingRole, Qt::AccessibleTextRole});
}

void PhotoGridModel::SetUnavailable(int row, const QString& why) {
    if (!ValidRow(row)) return;
    rows_[size_t(row)].picture = QImage();
    rows_[size_t(row)].unavailable = why;
    emit dataChanged(index(row), index(row), {Qt::DecorationRole, MissingRole, Qt::AccessibleTextRole});
}

void PhotoGridModel::EffectCodeChanged(int row) {
    if (ValidRow(row))
        emit dataChanged(index(row), index(row), {EffectCodeRole, OwnTimeRole, Qt::AccessibleTextRole});
}

quint64 PhotoGridModel::RowKey(int row) const {
    // An invalid row gives 0. NewRow pre-increments lastKey_, so real keys start at 1 and 0 never
    // matches a row.
    return ValidRow(row) ? rows_[size_t(row)].key : 0;
}

int PhotoGridModel::RowOfKey(quint64 key) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].key == key) return static_cast<int>(i);
    return -1;
}

int PhotoGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PhotoGridModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    // Rows past the album's own photo count answer nothing, so a model briefly out of step with
    // the album never reads beyond it.
    if (!index.isValid() || !ValidRow(row) || !album_ || row >= album_->PhotoCount()) return {};
    switch (role) {
    case Qt::DecorationRole:
        return rows_[size_t(row)].picture;
    case Qt::DisplayRole:
        return QFileInfo(album_->Slide(row).Path).fileName();
    case Qt::AccessibleTextRole: {
        // Read out as the file name and its effect: "photo1.jpg, Zoom+".
        const QString name = QFileInfo(album_->Slide(row).Path).fileName();
        const QString effect = EffectName(album_->Slide(row).Effect);
        const QString& why = rows_[size_t(row)].unavailable;
        // With an own time and a reason, this builds for example "photo1.jpg, Zoom+, 4.5 s (not
        // found)". An empty effect name drops its part.
        QString text = effect.isEmpty() ? name : QString("%1, %2").arg(name, effect);
        if (const QString time = OwnTime(row); !time.isEmpty()) text += ", " + time;
        return why.isEmpty() ? text : QString("%1 (%2)").arg(text, why);
    }
    case MissingRole:
        return rows_[size_t(row)].unavailable;
    case Qt::ToolTipRole:
    case PathRole:
        return album_->Slide(row).Path;
    case EffectCodeRole:
        return album_->Slide(row).Effect;
    case OwnTimeRole:
        return OwnTime(row);
    default:
        return {};
    }
}

QString PhotoGridModel::OwnTime(int row) const {
    const std::optional<double>& display = album_->Slide(row).Times.display;
    // Empty when the photo has no own time or SlideTiming rejects it. Otherwise the time has at
    // most 4 significant digits in the user's locale, so 4.5 becomes "4.5 s".
    if (!display || !SlideTiming::IsDisplayTime(*display)) return {};
    return tr("%1 s").arg(QLocale().toString(*display, 'g', 4));
}

Qt::ItemFlags PhotoGridModel::flags(const QModelIndex& index) const {
    // Drops are accepted everywhere, including between entries and on empty space; only real
    // entries can be dragged.
    const Qt::ItemFlags base = QAbstractListModel::flags(index) | Qt::ItemIsDropEnabled;
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base;
}

Qt::DropActions PhotoGridModel::supportedDropActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

QStringList PhotoGridModel::mimeTypes() const {
    return {kRowsMimeType, "text/uri-list"};
}

QMimeData* PhotoGridModel::mimeData(const QModelIndexList& indexes) const {
    // Only the row numbers travel, written with QDataStream; dropMimeData reads them back the same
    // way.
    QList<int> rows;
    for (const QModelIndex& index : indexes)
        if (index.isValid()) rows.append(index.row());
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    stream << rows;
    auto* data = new QMimeData; // handed to Qt's drag, which owns it
    data->setData(kRowsMimeType, encoded);
    return data;
}

bool PhotoGridModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                     const QModelIndex&) const {
    // Accepts the grid's own rows or any URLs; non-local URLs are filtered out later in
    // dropMimeData.
    return data && (data->hasFormat(kRowsMimeType) || data->hasUrls());
}

bool PhotoGridModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                  const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    // Dropped on an entry: before it; between entries: at `row`; elsewhere: the end.
    const int insertion = parent.isValid() ? parent.row() : (row >= 0 ? row : rowCount());
    if (data->hasFormat(kRowsMimeType)) {
        QList<int> rows;
        QDataStream stream(data->data(kRowsMimeType));
        stream >> rows;
        // Nothing moves here: the rows and the insertion point go to OnMoveRequested, and an empty
        // list or a missing handler does nothing.
        if (!rows.isEmpty() && OnMoveRequested) OnMoveRequested(rows, insertion);
        return false; // the workspace moved the rows; the view must not remove any
    }
    QStringList files;
    // Only local files are passed on, so a drop holding only remote URLs ends without a call.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.append(url.toLocalFile());
    if (!files.isEmpty() && OnFilesDropped) OnFilesDropped(files);
    // Every path returns false, so the drag source never removes rows after the drop.
    return false;
}
