#pragma once
#include <QImage>
#include <QSize>
#include <QString>

// Thumbnails kept on disk between runs, so that reopening a project does not
// decode every photo again. An entry belongs to one picture file as it is
// now (its path, size and modification time) and one box; a file changed
// since gets new entries. Entries are PNG files that carry their key: a
// missing, damaged, truncated or foreign file is a miss.
//
// Safe to use from several threads at once: entries are written to a
// temporary file and renamed into place, so a reader sees a whole entry or
// none.
class ThumbnailCache {
public:
    struct Entry {
        QString key;  // what the entry stands for; empty when the picture file cannot be examined
        QString file; // where it is kept
    };

    // $XDG_CACHE_HOME/quendra-dvd-slideshow/thumbnails.
    static QString DefaultFolder();

    explicit ThumbnailCache(const QString& folder);

    Entry EntryFor(const QString& picturePath, QSize box) const;
    // The picture stored for the entry; false (and `out` untouched) on a miss.
    bool Load(const Entry& entry, QImage& out) const;
    // False when the entry cannot be written (the caller goes on without it).
    bool Store(const Entry& entry, const QImage& picture) const;

private:
    QString folder_;
};
