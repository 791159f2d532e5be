/*
 * Builds the undo steps for photo edits inside one album: SlideListCommand adds or deletes photos,
 * MoveSlideCommand moves one, and SlideValuesCommand changes effects, adjustment records or slide
 * ways. Each factory reads the album through the history's project and records the before and
 * after values, and where the photo list changes, the thumbnail index on either side. Each factory
 * except Move returns nullptr when nothing would change. Every redo and undo writes the album,
 * then calls ProjectHistory::Stepped with the photos to select, so the views follow.
 */
#include "workflow/SlideCommands.h"
#include "core/TProject.h"
#include "workflow/ProjectHistory.h"
#include <algorithm>

namespace {

// Where the thumbnail goes when the photo at `index` leaves: to the first
// photo when it was the thumbnail, one down when it was after it.
int ThumbAfterRemoving(int thumb, int index) {
    // Worked: with thumb 5, removing 2 gives 4, removing 5 gives 0, and removing 7 keeps 5.
    if (index == thumb) return 0;
    return index < thumb ? thumb - 1 : thumb;
}

// Slot i of Values stands for field i here; ValuesOf and SetValues walk both by the same index, so
// Values must hold no more slots than these eight fields.
constexpr int32_t TAdjust::*kValueFields[] = {&TAdjust::Rotate,   &TAdjust::Flip,  &TAdjust::Brightness,
                                              &TAdjust::Contrast, &TAdjust::Gamma, &TAdjust::Red,
                                              &TAdjust::Green,    &TAdjust::Blue};

SlideValuesCommand::Values ValuesOf(const TAdjust& record) {
    SlideValuesCommand::Values values;
    for (size_t i = 0; i < values.values.size(); ++i)
        values.values[i] = record.*kValueFields[i];
    return values;
}

void SetValues(TAdjust& record, const SlideValuesCommand::Values& values) {
    for (size_t i = 0; i < values.values.size(); ++i)
        record.*kValueFields[i] = values.values[i];
}

QList<int> IndexesOf(const std::vector<SlideListCommand::Entry>& entries) {
    QList<int> indexes;
    for (const SlideListCommand::Entry& entry : entries)
        indexes.append(entry.index);
    return indexes;
}

} // namespace

SlideListCommand::SlideListCommand(ProjectHistory& history, int album, std::vector<Entry> entries,
                                   bool inserting)
    : history_(history), album_(album), entries_(std::move(entries)), inserting_(inserting) {
    // Sorted ascending: Insert relies on it to put each photo back at its own index, and Erase
    // walks it backwards.
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.index < b.index; });
}

SlideListCommand* SlideListCommand::Remove(ProjectHistory& history, int album, QList<int> indexes) {
    const TSlideLists& slides = history.Project().Albums[size_t(album)];
    // Duplicates and indexes outside the album are dropped; when none are left, the result is
    // nullptr and no step.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    std::vector<Entry> entries;
    for (int index : indexes)
        if (index >= 0 && index < slides.PhotoCount()) entries.push_back({index, slides.Slide(index)});
    if (entries.empty()) return nullptr;
    auto* command = new SlideListCommand(history, album, std::move(entries), false);
    command->thumbWith_ = slides.ThumbIndex;
    int thumb = slides.ThumbIndex;
    // Walked from the highest index down, since each index counts in the album before removal:
    // thumb 5 with {2,5} goes to 0 at 5 and stays 0 at 2, while low-first would end at 4.
    for (auto it = command->entries_.rbegin(); it != command->entries_.rend(); ++it)
        thumb = ThumbAfterRemoving(thumb, it->index);
    command->thumbWithout_ = thumb;
    command->setText(command->entries_.size() == 1 ? tr("Delete Photo")
                                                   : tr("Delete %1 Photos").arg(command->entries_.size()));
    return command;
}

SlideListCommand* SlideListCommand::Added(ProjectHistory& history, int album, std::vector<Entry> added,
                                          int thumbBefore) {
    if (added.empty()) return nullptr;
    auto* command = new SlideListCommand(history, album, std::move(added), true);
    // The photos are already in the album, so the current thumb is the one with them, and the
    // caller passes the one from before.
    command->thumbWithout_ = thumbBefore;
    command->thumbWith_ = history.Project().Albums[size_t(album)].ThumbIndex;
    // QUndoStack::push runs redo at once; this flag makes that first redo do nothing, since the
    // addition already happened.
    command->firstRedoDone_ = true;
    command->setText(command->entries_.size() == 1 ? tr("Add Photo")
                                                   : tr("Add %1 Photos").arg(command->entries_.size()));
    return command;
}

TSlideLists& SlideListCommand::Album() {
    return history_.Project().Albums[size_t(album_)];
}

void SlideListCommand::Insert() {
    TSlideLists& album = Album();
    // Ascending order makes each index final: inserting at 2 and then at 5 ends with the photos at
    // 2 and 5.
    for (const Entry& entry : entries_)
        album.InsertSlide(entry.index, entry.slide);
    album.ThumbIndex = thumbWith_;
    history_.Stepped({album_, IndexesOf(entries_), true});
}

void SlideListCommand::Erase() {
    TSlideLists& album = Album();
    // Removing from the back means removing one photo never shifts the index of one still to go.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        album.RemoveSlide(it->index);
    album.ThumbIndex = thumbWithout_;
    // Selects the photo now at the first removed place, or else the last one: removing 3 and 4 of
    // 6 leaves 4 photos and selects 3; an emptied album selects nothing.
    const int next = std::min(entries_.front().index, album.PhotoCount() - 1);
    history_.Stepped({album_, next >= 0 ? QList<int>{next} : QList<int>{}, true});
}

void SlideListCommand::redo() {
    // std::exchange clears the flag, so only the first redo is skipped.
    if (std::exchange(firstRedoDone_, false)) return;
    inserting_ ? Insert() : Erase();
}

void SlideListCommand::undo() {
    inserting_ ? Erase() : Insert();
}

MoveSlideCommand::MoveSlideCommand(ProjectHistory& history, int album, int from, int to)
    : history_(history), album_(album), from_(from), to_(to) {
    setText(tr("Move Photo"));
    const int thumb = thumbBefore_ = history.Project().Albums[size_t(album)].ThumbIndex;
    // Worked: moving 1 to 4 shifts thumb 3 down to 2; moving 4 to 1 shifts thumb 2 up to 3; moving
    // 1 to 4 with thumb 1 carries the thumb to 4.
    if (thumb == from)
        thumbAfter_ = to;
    else if (from < to && from < thumb && thumb <= to)
        thumbAfter_ = thumb - 1;
    else if (from > to && to <= thumb && thumb < from)
        thumbAfter_ = thumb + 1;
    else
        thumbAfter_ = thumb;
}

void MoveSlideCommand::Move(int from, int to, int thumb) {
    TSlideLists& album = history_.Project().Albums[size_t(album_)];
    album.MoveSlide(from, to);
    album.ThumbIndex = thumb;
    // Selects the photo at its place after this move, which is from_ on undo.
    history_.Stepped({album_, {to}, true});
}

void MoveSlideCommand::redo() {
    Move(from_, to_, thumbAfter_);
}

void MoveSlideCommand::undo() {
    Move(to_, from_, thumbBefore_);
}

SlideValuesCommand::SlideValuesCommand(ProjectHistory& history, int album, const QString& name)
    : history_(history), album_(album) {
    setText(name);
}

SlideValuesCommand* SlideValuesCommand::Effects(ProjectHistory& history, int album, const QList<int>& photos,
                                                const QList<int>& codes, const QString& name) {
    const TSlideLists& slides = history.Project().Albums[size_t(album)];
    auto* command = new SlideValuesCommand(history, album, name);
    // photos[i] pairs with codes[i]; the shorter list sets the count, and photos out of range or
    // already at that code are skipped.
    for (qsizetype i = 0; i < photos.size() && i < codes.size(); ++i) {
        const int photo = photos[i];
        if (photo < 0 || photo >= slides.PhotoCount()) continue;
        const int before = slides.Slide(photo).Effect;
        if (before != codes[i]) command->effects_.push_back({photo, before, codes[i]});
    }
    command->effects_.shrink_to_fit(); // kept for the life of the history
    if (!command->effects_.empty()) return command;
    delete command;
    return nullptr;
}

SlideValuesCommand* SlideValuesCommand::Records(ProjectHistory& history, int album, const QList<int>& photos,
                                                const QList<TAdjust>& records, const QString& name) {
    const TSlideLists& slides = history.Project().Albums[size_t(album)];
    auto* command = new SlideValuesCommand(history, album, name);
    for (qsizetype i = 0; i < photos.size() && i < records.size(); ++i) {
        const int photo = photos[i];
        if (photo < 0 || photo >= slides.PhotoCount()) continue;
        const TAdjust& before = slides.Slide(photo).Adjust;
        if (before == records[i]) continue;
        // With the same texts, only the numeric fields are stored, in the compact Values; a text
        // change keeps both whole records.
        if (before.Texts == records[i].Texts) {
            command->values_.push_back({photo, ValuesOf(before)});
            command->valuesAfter_.push_back(ValuesOf(records[i]));
        } else {
            command->records_.push_back({photo, before, records[i]});
        }
    }
    std::vector<Values>& after = command->valuesAfter_;
    // One shared after-value stays when all agree, for example the same rotation given to 20
    // photos; Apply then uses slot 0 for each.
    if (std::all_of(after.begin(), after.end(), [&](const Values& v) { return v == after.front(); }))
        after.resize(std::min<size_t>(after.size(), 1));
    after.shrink_to_fit();
    command->values_.shrink_to_fit();
    command->records_.shrink_to_fit();
    if (!command->values_.empty() || !command->records_.empty()) return command;
    delete command;
    return nullptr;
}

SlideValuesCommand::Ways SlideValuesCommand::Ways::Of(const TSlide& slide) {
    return {slide.Effect, slide.Camera, slide.Transition, slide.Times};
}

void SlideValuesCommand::Ways::ApplyTo(TSlide& slide) const {
    slide.Effect = effect;
    slide.Camera = camera;
    slide.Transition = transition;
    slide.Times = times;
}

SlideValuesCommand* SlideValuesCommand::SlideWays(ProjectHistory& history, int album,
                                                  const QList<int>& photos, const QList<Ways>& ways,
                                                  const QString& name) {
    const TSlideLists& slides = history.Project().Albums[size_t(album)];
    auto* command = new SlideValuesCommand(history, album, name);
    for (qsizetype i = 0; i < photos.size() && i < ways.size(); ++i) {
        const int photo = photos[i];
        if (photo < 0 || photo >= slides.PhotoCount()) continue;
        const Ways before = Ways::Of(slides.Slide(photo));
        if (before != ways[i]) command->ways_.push_back({photo, before, ways[i]});
    }
    command->ways_.shrink_to_fit();
    if (!command->ways_.empty()) return command;
    delete command;
    return nullptr;
}

// With after true this writes the new values, with false the old ones; each kind of change
// replaces the slide through a copy, and the step lists every touched photo with no change to the
// photo list.
void SlideValuesCommand::Apply(bool after) {
    TSlideLists& album = history_.Project().Albums[size_t(album_)];
    QList<int> changed;
    for (const EffectChange& change : effects_) {
        TSlide slide = album.Slide(change.index);
        slide.Effect = after ? change.after : change.before;
        album.ReplaceSlide(change.index, std::move(slide));
        changed.append(change.index);
    }
    for (size_t i = 0; i < values_.size(); ++i) {
        const ValuesChange& change = values_[i];
        TSlide slide = album.Slide(change.index);
        SetValues(slide.Adjust, after ? valuesAfter_[valuesAfter_.size() == 1 ? 0 : i] : change.before);
        album.ReplaceSlide(change.index, std::move(slide));
        changed.append(change.index);
    }
    for (const RecordChange& change : records_) {
        TSlide slide = album.Slide(change.index);
        slide.Adjust = after ? change.after : change.before;
        album.ReplaceSlide(change.index, std::move(slide));
        changed.append(change.index);
    }
    for (const WaysChange& change : ways_) {
        TSlide slide = album.Slide(change.index);
        (after ? change.after : change.before).ApplyTo(slide);
        album.ReplaceSlide(change.index, std::move(slide));
        changed.append(change.index);
    }
    history_.Stepped({album_, changed, false});
}
