/*
 * Implements the undoable album edits as QUndoCommands. Each changes TProject::Albums through
 * ProjectHistory::Project() and reports a HistoryStep through Stepped, so the workspace can
 * follow. AlbumFieldsCommand swaps snapshots of the fields besides the slides, and
 * MenuMusicCommand replaces the menu audio list. DeleteAlbumCommand and MoveAlbumCommand shift or
 * exchange album contents between fixed slots. The local helpers TakeOver and Empty move contents
 * from slot to slot, and each slot keeps its button fields.
 */
#include "workflow/AlbumCommands.h"
#include "core/TProject.h"
#include "workflow/ProjectHistory.h"

namespace {

// Moves what an album holds, not what belongs to its place (output file,
// menu button).
void TakeOver(TSlideLists& to, TSlideLists& from) {
    to.ThumbIndex = from.ThumbIndex;
    to.PhotoDuration = from.PhotoDuration;
    to.TransDuration = from.TransDuration;
    // The target's slides are cleared before the swap, so the source slot ends with none instead
    // of the target's old slides.
    to.SetSlides({});
    to.SwapSlides(from);
    to.Musics = std::move(from.Musics);
    // Clearing after the move leaves the source list empty in a defined state.
    from.Musics.clear();
}

// Empties the last slot once a delete has shifted the others up.
void Empty(TSlideLists& album) {
    album.ThumbIndex = 0;
    album.ClearContents();
}

} // namespace

AlbumFieldsCommand::AlbumFieldsCommand(ProjectHistory& history, int album, Kind kind, int gesture,
                                       QUndoCommand* parent)
    : QUndoCommand(parent), history_(history), album_(album), kind_(kind), gesture_(gesture) {}

int AlbumFieldsCommand::id() const {
    // Only the button place and caption kinds get an id (1001 and 1002), so the undo stack tries
    // to merge only those. -1 turns merging off for None and ButtonLayout.
    return kind_ == Kind::ButtonPlace || kind_ == Kind::ButtonCaption ? 1000 + int(kind_) : -1;
}

AlbumFieldsCommand::Fields AlbumFieldsCommand::FieldsOf(const TSlideLists& album) {
    return {album.Musics, album.ThumbIndex, album.OutputFile, album.ThumbText, album.ThumbFont,
            album.ThumbX, album.ThumbY,     album.ThumbW,     album.ThumbH};
}

AlbumFieldsCommand* AlbumFieldsCommand::Make(ProjectHistory& history, int album, const Fields& wanted,
                                             const QString& name, Kind kind, int gesture,
                                             QUndoCommand* parent) {
    const Fields before = FieldsOf(history.Project().Albums[size_t(album)]);
    // A no-op edit yields null, so callers push nothing.
    if (before == wanted) return nullptr;
    auto* command = new AlbumFieldsCommand(history, album, kind, gesture, parent);
    command->before_ = before;
    command->after_ = wanted;
    command->setText(name);
    return command;
}

bool AlbumFieldsCommand::mergeWith(const QUndoCommand* other) {
    // The static_cast relies on QUndoStack merging only commands with equal id(). The other checks
    // keep a merge within one album and one gesture. The merged command keeps its before_ and
    // takes the newer after_, so one undo returns to the state before the whole drag.
    const auto* next = static_cast<const AlbumFieldsCommand*>(other);
    if (next->id() != id() || next->album_ != album_ || next->gesture_ != gesture_) return false;
    after_ = next->after_;
    return true;
}

void AlbumFieldsCommand::Apply(const Fields& fields) {
    TSlideLists& album = history_.Project().Albums[size_t(album_)];
    album.Musics = fields.Musics;
    album.ThumbIndex = fields.ThumbIndex;
    album.OutputFile = fields.OutputFile;
    album.ThumbText = fields.ThumbText;
    album.ThumbFont = fields.ThumbFont;
    album.ThumbX = fields.ThumbX;
    album.ThumbY = fields.ThumbY;
    album.ThumbW = fields.ThumbW;
    album.ThumbH = fields.ThumbH;
    // Kind None shows the album itself. The button kinds report kMenuOnly, so FollowHistory
    // redraws the buttons and leaves the lists and the grid alone.
    if (kind_ == Kind::None)
        history_.Stepped({album_, {}, false, false});
    else
        history_.Stepped({HistoryStep::kMenuOnly, {}, false, false, true});
}

DeleteAlbumCommand::DeleteAlbumCommand(ProjectHistory& history, int album, int entries)
    : history_(history), album_(album), entries_(entries), removed_(history.Project().Albums[size_t(album)]) {
    setText(tr("Delete Album"));
}

void DeleteAlbumCommand::redo() {
    auto& albums = history_.Project().Albums;
    // Each later slot's contents move up one place. Deleting album 1 of 4 entries gives 2 into 1,
    // 3 into 2, and then slot 3 is emptied.
    for (int album = album_; album < entries_ - 1; ++album)
        TakeOver(albums[size_t(album)], albums[size_t(album + 1)]);
    Empty(albums[size_t(entries_ - 1)]);
    // Shows the album now in the deleted place, or the new last one. Deleting album 3 of 4 shows
    // min(3, 2) = 2; deleting the only entry gives -1.
    history_.Stepped({std::min(album_, entries_ - 2), {}, true, true});
}

void DeleteAlbumCommand::undo() {
    auto& albums = history_.Project().Albums;
    // Walks down from the end, so each slot is taken over before it is overwritten and the deleted
    // place ends empty. That place then gets its saved contents back.
    for (int album = entries_ - 1; album > album_; --album)
        TakeOver(albums[size_t(album)], albums[size_t(album - 1)]);
    TSlideLists& restored = albums[size_t(album_)];
    restored.ThumbIndex = removed_.ThumbIndex;
    restored.PhotoDuration = removed_.PhotoDuration;
    restored.TransDuration = removed_.TransDuration;
    // The slides are copied from removed_, which stays whole for a later redo.
    restored.SetSlides(removed_.Slides());
    restored.Musics = removed_.Musics;
    history_.Stepped({album_, {}, true, true});
}

MenuMusicCommand::MenuMusicCommand(ProjectHistory& history, QStringList before, QStringList after)
    : history_(history), before_(std::move(before)), after_(std::move(after)) {
    setText(tr("Change Menu Music"));
}

MenuMusicCommand* MenuMusicCommand::Make(ProjectHistory& history, const QStringList& musics) {
    const QStringList& before = history.Project().MenuAudios;
    return before == musics ? nullptr : new MenuMusicCommand(history, before, musics);
}

void MenuMusicCommand::Apply(const QStringList& musics) {
    history_.Project().MenuAudios = musics;
    // kMenuOnly makes FollowHistory return before it touches any list.
    history_.Stepped({HistoryStep::kMenuOnly, {}, false, false});
}

MoveAlbumCommand::MoveAlbumCommand(ProjectHistory& history, int from, int to)
    : history_(history), from_(from), to_(to) {
    setText(to < from ? tr("Move Album Up") : tr("Move Album Down"));
}

// Swap is its own inverse: redo and undo exchange the same two slots and differ only in which
// album is shown. Unlike TakeOver, the output file moves here too, while the button fields stay
// with their slot.
void MoveAlbumCommand::Swap(int shown) {
    auto& albums = history_.Project().Albums;
    TSlideLists& a = albums[size_t(from_)];
    TSlideLists& b = albums[size_t(to_)];
    std::swap(a.ThumbIndex, b.ThumbIndex);
    std::swap(a.PhotoDuration, b.PhotoDuration);
    std::swap(a.TransDuration, b.TransDuration);
    std::swap(a.OutputFile, b.OutputFile);
    a.SwapSlides(b);
    std::swap(a.Musics, b.Musics);
    history_.Stepped({shown, {}, true, true});
}
