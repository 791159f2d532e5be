#pragma once
#include "core/TSlideLists.h"
#include <QCoreApplication>
#include <QUndoCommand>

class ProjectHistory;

// The undoable edits of whole albums: their fields (music list, thumbnail
// photo, button caption, font and place) and their order.

// New values for an album's fields besides its slides. Steps of one kind on
// one album in a row merge when they belong to one gesture (`gesture`: one
// drag of a button, one opening of the caption dialog).
class AlbumFieldsCommand : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(AlbumFieldsCommand)

public:
    // What merges with the step before it; None and ButtonLayout never do.
    // The button kinds change only what the menu shows of the album.
    enum class Kind { None = 0, ButtonPlace = 1, ButtonCaption = 2, ButtonLayout = 3 };
    // Null when `after` changes nothing of `album`'s fields. With `parent`,
    // a part of that step (which then has the name).
    struct Fields;
    static AlbumFieldsCommand* Make(ProjectHistory& history, int album, const Fields& after,
                                    const QString& name, Kind kind = Kind::None, int gesture = 0,
                                    QUndoCommand* parent = nullptr);

    void redo() override { Apply(after_); }
    void undo() override { Apply(before_); }
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

    // The fields this command sets: everything of an album but its slides.
    struct Fields {
        QStringList Musics;
        int32_t ThumbIndex = 0;
        QString OutputFile;
        QString ThumbText;
        TFontDesc ThumbFont;
        int32_t ThumbX = 0;
        int32_t ThumbY = 0;
        int32_t ThumbW = 0;
        int32_t ThumbH = 0;
        bool operator==(const Fields&) const = default;
    };
    static Fields FieldsOf(const TSlideLists& album);

private:
    AlbumFieldsCommand(ProjectHistory& history, int album, Kind kind, int gesture, QUndoCommand* parent);
    void Apply(const Fields& fields);

    ProjectHistory& history_;
    int album_;
    Kind kind_;
    int gesture_;
    Fields before_;
    Fields after_;
};

// "Delete Album": the albums after it move up one place (their photos,
// music and durations; each place keeps its menu button and output file).
// Undo moves them back and gives the album its photos, music and fields.
class DeleteAlbumCommand : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(DeleteAlbumCommand)

public:
    DeleteAlbumCommand(ProjectHistory& history, int album, int entries);
    void redo() override;
    void undo() override;

private:
    ProjectHistory& history_;
    int album_;
    int entries_;
    TSlideLists removed_;
};

// The menu's background music list, after its dialog's "Close".
class MenuMusicCommand : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(MenuMusicCommand)

public:
    // Null when the list stays as it is.
    static MenuMusicCommand* Make(ProjectHistory& history, const QStringList& musics);
    void redo() override { Apply(after_); }
    void undo() override { Apply(before_); }

private:
    MenuMusicCommand(ProjectHistory& history, QStringList before, QStringList after);
    void Apply(const QStringList& musics);

    ProjectHistory& history_;
    QStringList before_;
    QStringList after_;
};

// "Up" and "Down" on the album list: two albums exchange their photos,
// music, durations and output files.
class MoveAlbumCommand : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(MoveAlbumCommand)

public:
    MoveAlbumCommand(ProjectHistory& history, int from, int to);
    void redo() override { Swap(to_); }
    void undo() override { Swap(from_); }

private:
    void Swap(int shown);

    ProjectHistory& history_;
    int from_;
    int to_;
};
