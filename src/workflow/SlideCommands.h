#pragma once
#include "core/TSlide.h"
#include <QCoreApplication>
#include <QUndoCommand>
#include <array>
#include <vector>

class ProjectHistory;
class TSlideLists;

// The undoable edits of the slides of one album. Each holds only the slides
// or values it changes, with their positions, and the album's thumbnail
// index before and after, so that undo puts back exactly what was there.

// Photos added to or removed from an album (Add Pictures, a folder, a drop,
// "Delete Photo", the Delete key).
class SlideListCommand : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(SlideListCommand)

public:
    struct Entry {
        int index = 0; // the slide's position in the album that holds it
        TSlide slide;
    };
    // Removes the photos at `indexes` of `album`.
    static SlideListCommand* Remove(ProjectHistory& history, int album, QList<int> indexes);
    // Photos that were already appended while a folder was being added
    // (they show as they arrive): the first redo changes nothing.
    static SlideListCommand* Added(ProjectHistory& history, int album, std::vector<Entry> added,
                                   int thumbBefore);

    void redo() override;
    void undo() override;

private:
    SlideListCommand(ProjectHistory& history, int album, std::vector<Entry> entries, bool inserting);
    void Insert();
    void Erase();
    TSlideLists& Album();

    ProjectHistory& history_;
    int album_;
    std::vector<Entry> entries_; // ascending positions (as in the album holding them)
    bool inserting_;
    bool firstRedoDone_ = false;
    int thumbWithout_ = 0; // ThumbIndex without the entries
    int thumbWith_ = 0;    // and with them
};

// A photo dragged to another place in the grid.
class MoveSlideCommand : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(MoveSlideCommand)

public:
    MoveSlideCommand(ProjectHistory& history, int album, int from, int to);
    void redo() override;
    void undo() override;

private:
    void Move(int from, int to, int thumb);

    ProjectHistory& history_;
    int album_;
    int from_;
    int to_;
    int thumbBefore_ = 0;
    int thumbAfter_ = 0;
};

// New effect codes or slide records (adjustments and texts) for some photos
// of an album: the effect dialog's OK, "Set All", "Random All", the adjust
// dialog's OK and "Reset All Photos", the texts dialog's OK.
class SlideValuesCommand : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(SlideValuesCommand)

public:
    struct EffectChange {
        int index;
        int before;
        int after;
    };
    // The eight adjustment values of a record, without its texts: what the
    // adjust dialog changes, kept small for a step over hundreds of photos.
    struct Values {
        std::array<int32_t, 8> values{};
        bool operator==(const Values&) const = default;
    };
    struct ValuesChange {
        int index;
        Values before;
    };
    struct RecordChange {
        int index;
        TAdjust before;
        TAdjust after;
    };
    // How a slide moves and comes in: its effect with the custom camera
    // move, its transition and its own times.
    struct Ways {
        int32_t effect = 0;
        CameraMove camera;
        int32_t transition = 0;
        SlideTiming::PhotoTimes times;
        static Ways Of(const TSlide& slide);
        void ApplyTo(TSlide& slide) const;
        bool operator==(const Ways&) const = default;
    };
    struct WaysChange {
        int index;
        Ways before;
        Ways after;
    };
    // Null when nothing would change.
    static SlideValuesCommand* Effects(ProjectHistory& history, int album, const QList<int>& photos,
                                       const QList<int>& codes, const QString& name);
    static SlideValuesCommand* Records(ProjectHistory& history, int album, const QList<int>& photos,
                                       const QList<TAdjust>& records, const QString& name);
    static SlideValuesCommand* SlideWays(ProjectHistory& history, int album, const QList<int>& photos,
                                         const QList<Ways>& ways, const QString& name);

    void redo() override { Apply(true); }
    void undo() override { Apply(false); }

private:
    SlideValuesCommand(ProjectHistory& history, int album, const QString& name);
    void Apply(bool after);

    ProjectHistory& history_;
    int album_;
    std::vector<EffectChange> effects_;
    std::vector<ValuesChange> values_;
    // The values set: one for all (the adjust dialog gives every photo the
    // same), or one per entry of values_.
    std::vector<Values> valuesAfter_;
    std::vector<RecordChange> records_;
    std::vector<WaysChange> ways_;
};
