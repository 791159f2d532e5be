/*
 * Keeps the menu picture rows as path and picture pairs in rows_ and reports each change to
 * attached views through Qt's model signals. SetPaths and Append create rows with a null picture,
 * and SetPicture fills one in later by row. SetCurrent records the background path in current_,
 * which data compares against to answer CurrentRole and the accessible text.
 */
#include "workflow/MenuPictureListModel.h"
#include <QFileInfo>

void MenuPictureListModel::SetPaths(const QStringList& paths) {
    beginResetModel();
    rows_.clear();
    for (const QString& path : paths)
        rows_.push_back({path, {}});
    endResetModel();
}

void MenuPictureListModel::Append(const QString& path) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    rows_.push_back({path, {}});
    endInsertRows();
}

void MenuPictureListModel::Remove(int row) {
    if (!ValidRow(row)) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void MenuPictureListModel::SetPicture(int row, const QImage& picture) {
    if (!ValidRow(row)) return;
    rows_[size_t(row)].picture = picture;
    emit dataChanged(index(row), index(row), {Qt::DecorationRole});
}

QString MenuPictureListModel::Path(int row) const {
    return ValidRow(row) ? rows_[size_t(row)].path : QString();
}

// Linear scan that returns the first match, so with duplicate paths the later rows are never
// returned.
int MenuPictureListModel::RowOf(const QString& path) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].path == path) return static_cast<int>(i);
    return -1;
}

QStringList MenuPictureListModel::Paths() const {
    QStringList paths;
    for (const Row& row : rows_)
        paths.append(row.path);
    return paths;
}

void MenuPictureListModel::SetCurrent(const QString& path) {
    // An unchanged path needs no repaint.
    if (path == current_) return;
    // The old row is looked up before current_ is overwritten, because afterwards RowOf(current_)
    // finds the new one. Both rows are signalled, and ValidRow skips a -1 from a path that is not
    // in the list.
    const int before = RowOf(current_);
    current_ = path;
    for (const int row : {before, RowOf(current_)})
        if (ValidRow(row)) emit dataChanged(index(row), index(row), {CurrentRole, Qt::AccessibleTextRole});
}

int MenuPictureListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MenuPictureListModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || !ValidRow(row)) return {};
    switch (role) {
    case Qt::DecorationRole:
        return rows_[size_t(row)].picture;
    case Qt::AccessibleTextRole: {
        const QString name = QFileInfo(rows_[size_t(row)].path).fileName();
        // For example, the path /a/b.png reads as "b.png", or as "b.png, menu background" when it
        // is the current one.
        return rows_[size_t(row)].path == current_ ? tr("%1, menu background").arg(name) : name;
    }
    case CurrentRole:
        return rows_[size_t(row)].path == current_;
    case PathRole:
        return rows_[size_t(row)].path;
    default:
        return {};
    }
}
