#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// An INI file with the Windows profile semantics the program's files were
// made with: section and key names compare without regard to case, the first
// occurrence of a name wins, values come back trimmed with one pair of
// enclosing quotes removed, and new names are written in first-write order.
// Files are written as UTF-8 and saved atomically; a line whose bytes are not
// valid UTF-8 is read as Windows-1252 (files of older versions).
class IniFile {
public:
    // Largest file Load accepts; anything bigger is not a file we wrote.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
    // What a file we wrote never comes near, with a wide margin: nine albums
    // of ten thousand photos with their effects, records and texts, captions
    // and paths of any sensible length. A file beyond them is refused before
    // it costs seconds and gigabytes to read.
    static constexpr qsizetype kMaxEntries = 1'000'000;
    static constexpr qsizetype kMaxSections = 100'000;
    static constexpr qsizetype kMaxValueChars = 64 * 1024;

    // Replaces the contents by the file's. A missing file gives an empty
    // INI and returns true (every key then reads its default); an unreadable
    // or oversized one returns false with the reason in `error`, and so
    // does one beyond the limits above.
    bool Load(const QString& path, QString* error = nullptr);
    // False, with what was passed (without the file's name) in `why`, when
    // the bytes go beyond the limits; what was read before stays. False too
    // when a line holds a NUL byte (`why` names the first), after all of it
    // was read.
    bool LoadFromBytes(QByteArrayView bytes, QString* why = nullptr);

    // Writes the whole INI to `path` through a temporary file and a rename;
    // on failure the old file stays as it was and `error` says why.
    bool Save(const QString& path, QString* error = nullptr) const;
    QByteArray ToBytes() const;

    QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    // Values cannot hold line breaks; they are written as blanks.
    void WriteString(const QString& section, const QString& key, const QString& value);
    // As WriteString, but encloses the value in quotes when ReadString would
    // otherwise lose blanks at its ends or a pair of quotes around it (paths).
    void WriteExactString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, qint64 value);

    bool HasSection(const QString& section) const;
    bool HasKey(const QString& section, const QString& key) const;
    QStringList Sections() const;
    QStringList Keys(const QString& section) const;
    void Clear();

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
        QHash<QString, size_t> indexByFoldedKey; // position in entries

        const Entry* Find(const QString& key) const;
        void Set(const QString& key, const QString& value, bool replace);
    };

    const Section* FindSection(const QString& name) const;
    Section& SectionForWrite(const QString& name);

    std::vector<Section> sections_;
    QHash<QString, size_t> sectionIndexByFoldedName_;
};
