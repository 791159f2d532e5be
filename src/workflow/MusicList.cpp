/*
 * Holds the music rows (file, audition state text, measured length) and a TBassPlay player that
 * auditions the selected row. Open, Add, Delete and Move change rows_ inside Qt's begin/end model
 * signals and keep selected_ at a valid row or -1. Play, Tick, Seek and Stop drive the player and
 * the slider fields, and Play leaves a non-empty State only on the auditioned row. Editing, Play,
 * Stop and Tick end in Changed(), which calls OnAuditionChanged so the widgets reread the slider
 * and selection.
 */
#include "workflow/MusicList.h"
#include "core/ProjectSummary.h"
#include "core/Prompter.h"
#include "media/AudioLibrary.h"
#include <QFileInfo>

MusicList::MusicList(Prompter& prompter, QObject* parent)
    : QAbstractTableModel(parent), prompter_(prompter) {}

MusicList::~MusicList() = default;

QStringList MusicList::FileFilters() {
    return {"*.mp3 *.wma *.wav *.ogg (*.mp3 *.wma *.wav *.ogg)", "*.mp3 (*.mp3)", "*.wma (*.wma)",
            "*.wav (*.wav)", "*.ogg (*.ogg)"};
}

// A negative length means the file could not be measured, and the Length column then shows
// "Error". The State always starts empty.
MusicList::Row MusicList::Measured(const QString& path) {
    const int seconds = AudioLibrary::LengthSeconds(path);
    return {path, {}, seconds < 0 ? tr("Error") : ProjectSummary::DurationText(seconds)};
}

void MusicList::Open(const QStringList& paths) {
    // The audition is stopped first, so the player is silent and the slider is at 0 before the old
    // rows go.
    Stop();
    beginResetModel();
    rows_.clear();
    endResetModel();
    AppendRows(paths);
}

void MusicList::Add(const QStringList& files) {
    if (files.isEmpty()) return;
    startFolder_ = QFileInfo(files.front()).absolutePath();
    AppendRows(files);
}

void MusicList::AppendRows(const QStringList& paths) {
    if (!paths.isEmpty()) {
        // For example, 3 rows plus 2 paths announces rows 3..4. An empty list inserts nothing but
        // still selects the last row (-1 for an empty list) and raises Changed.
        beginInsertRows({}, int(rows_.size()), int(rows_.size() + paths.size()) - 1);
        for (const QString& path : paths)
            rows_.push_back(Measured(path));
        endInsertRows();
    }
    selected_ = int(rows_.size()) - 1;
    Changed();
}

void MusicList::Select(int row) {
    selected_ = row >= 0 && row < int(rows_.size()) ? row : -1;
}

void MusicList::Delete() {
    if (selected_ < 0) return;
    // Play leaves a non-empty State only on the auditioned row, so the audition is stopped only
    // when that row is the one being deleted.
    if (!rows_[size_t(selected_)].state.isEmpty()) Stop();
    // A view moves its current row away from the doomed one inside
    // beginRemoveRows and tells Select(): the row to erase is taken first.
    const int row = selected_;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    // The selection keeps its position, or moves to the new last row when the last one was
    // deleted. It becomes -1 when the list is empty.
    selected_ = std::min(row, int(rows_.size()) - 1);
    Changed();
}

void MusicList::Move(int direction) {
    if (selected_ < 0) return;
    // Any negative direction moves the row one up and anything else one down. Moves past either
    // end are ignored.
    const int target = selected_ + (direction < 0 ? -1 : 1);
    if (target < 0 || target >= int(rows_.size())) return;
    // Qt names the row before which the moved row lands. Moving row 2 down to 3 names 4, while
    // moving it up to 1 names 1. Swapping neighbours matches either case.
    beginMoveRows({}, selected_, selected_, {}, target > selected_ ? target + 1 : target);
    std::swap(rows_[size_t(selected_)], rows_[size_t(target)]);
    endMoveRows();
    selected_ = target;
    Changed();
}

// A file that no longer exists plays nothing: the earlier audition is silenced
// all the same, and the row shows "00:00:00".
void MusicList::Play() {
    if (selected_ < 0) return;
    const QString file = rows_[size_t(selected_)].file;
    player_.Stop();
    clockRunning_ = false;
    sliderEnabled_ = false;
    sliderValue_ = 0;
    // A missing file skips the player, but the row below is still marked "00:00:00" with the
    // slider left disabled.
    if (QFileInfo(file).isFile()) {
        // If the player fails, every State is cleared and the user is told; the slider stays
        // disabled at 0.
        if (!player_.Play(file)) {
            ClearStates();
            Changed();
            prompter_.message(tr("Can't play the file."));
            return;
        }
        sliderMaximum_ = player_.LengthWholeSeconds();
        clockRunning_ = true;
        sliderEnabled_ = true;
    }
    ClearStates();
    SetState(selected_, ProjectSummary::DurationText(0));
    Changed();
}

void MusicList::Stop() {
    player_.Stop();
    clockRunning_ = false;
    sliderEnabled_ = false;
    sliderValue_ = 0;
    ClearStates();
    Changed();
}

void MusicList::Tick() {
    if (!clockRunning_) return;
    // A negative position from the player is shown as 0.
    sliderValue_ = std::max(0, player_.PositionWholeSeconds());
    // Finds the row with a non-empty State, which is the auditioned one, and shows the elapsed
    // time there.
    for (int row = 0; row < int(rows_.size()); ++row)
        if (!rows_[size_t(row)].state.isEmpty()) {
            SetState(row, ProjectSummary::DurationText(sliderValue_));
            break;
        }
    Changed();
}

void MusicList::Seek(int seconds) {
    if (!clockRunning_) return;
    // The value is clamped to the slider range taken from the file's length at Play. Seek does
    // nothing when no audition runs, and it raises no Changed.
    sliderValue_ = std::clamp(seconds, 0, sliderMaximum_);
    player_.Seek(sliderValue_);
}

QStringList MusicList::Close() {
    Stop();
    return Paths();
}

QStringList MusicList::Paths() const {
    QStringList paths;
    for (const Row& row : rows_)
        paths.append(row.file);
    return paths;
}

void MusicList::SetState(int row, const QString& state) {
    rows_[size_t(row)].state = state;
    // Only that row's State cell is signalled.
    emit dataChanged(index(row, StateColumn), index(row, StateColumn));
}

void MusicList::ClearStates() {
    for (int row = 0; row < int(rows_.size()); ++row)
        if (!rows_[size_t(row)].state.isEmpty()) SetState(row, {});
}

void MusicList::Changed() {
    if (OnAuditionChanged) OnAuditionChanged();
}

int MusicList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int MusicList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MusicList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const Row& row = rows_[size_t(index.row())];
    switch (index.column()) {
    case FileColumn:
        return row.file;
    case StateColumn:
        return row.state;
    case LengthColumn:
        return row.length;
    default:
        return {};
    }
}

QVariant MusicList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kTitles[] = {QT_TR_NOOP("File"), QT_TR_NOOP("State"), QT_TR_NOOP("Length")};
    // QT_TR_NOOP only marks the titles; they are translated here at lookup. Sections out of range
    // get no header.
    return section >= 0 && section < ColumnCount ? QVariant(tr(kTitles[section])) : QVariant();
}
