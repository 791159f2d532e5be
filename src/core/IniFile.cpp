#include "core/IniFile.h"
#include "core/RegularFile.h"
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Each line is decoded on its own: UTF-8 when its bytes are valid UTF-8,
// Windows-1252 otherwise. One stray byte from an old file then spoils only
// its own value, not every UTF-8 path of the file. A byte-order mark is kept
// as a character: only the file's own one at its very start is skipped, so a
// line that starts with one reads back as it was written.
class LineDecoder {
public:
    QString Decode(QByteArrayView line) {
        utf8_.resetState();
        QString text = utf8_.decode(line);
        if (!utf8_.hasError()) return text;
        return windows1252_.decode(line);
    }

private:
    QStringDecoder utf8_{QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    QStringDecoder windows1252_{"windows-1252", QStringDecoder::Flag::Stateless};
};

bool IsQuoteChar(QChar c) {
    return c == '"' || c == '\'';
}

QString StripOneQuotePair(const QString& value) {
    if (value.size() >= 2) {
        const QChar first = value.front();
        if (IsQuoteChar(first) && value.back() == first) return value.mid(1, value.size() - 2);
    }
    return value;
}

// True when ReadString would not give `value` back as it stands: blanks at
// either end are trimmed and one pair of enclosing quotes is removed.
bool NeedsQuotes(const QString& value) {
    if (value.isEmpty()) return false;
    if (value.front().isSpace() || value.back().isSpace()) return true;
    return value.size() >= 2 && IsQuoteChar(value.front()) && value.back() == value.front();
}

QString WithoutLineBreaks(QString value) {
    value.replace("\r\n", " ");
    value.replace('\r', ' ');
    value.replace('\n', ' ');
    return value;
}

} // namespace

bool IniFile::Load(const QString& path, QString* error) {
    Clear();
    if (!QFileInfo::exists(path)) return true;
    // Only a regular file is read: a pipe or a device named in place of a
    // project, settings or side file must not block or fill the memory.
    QByteArray bytes;
    QString why;
    if (!RegularFile::Read(path, kMaxFileBytes, bytes, &why)) {
        if (why == "is too large") why = "is too large to be a settings or project file";
        const QString unreadable = "cannot be read: ";
        if (error)
            *error = why.startsWith(unreadable)
                         ? QString("Cannot read \"%1\": %2").arg(path, why.mid(unreadable.size()))
                         : QString("\"%1\" %2").arg(path, why);
        return false;
    }
    if (LoadFromBytes(bytes, &why)) return true;
    if (error) *error = QString("\"%1\" %2; it is not a settings or project file").arg(path, why);
    return false;
}

bool IniFile::LoadFromBytes(QByteArrayView bytes, QString* why) {
    Clear();
    qsizetype entries = 0;
    auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    // Zeros after the last byte written (a file extended or preallocated but
    // never filled, as after a crash) are no part of any line.
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    LineDecoder decoder;
    Section* current = nullptr;
    qsizetype lineNumber = 0, firstNulLine = 0;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView bytesOfLine = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        ++lineNumber;
        const QString text = decoder.Decode(bytesOfLine);
        const QStringView line = QStringView(text).trimmed();
        if (line.isEmpty() || line.front() == ';') continue;
        // A NUL byte would cut a path or a caption short wherever the value
        // goes next: the file is refused, naming the first such line.
        if (firstNulLine == 0 && bytesOfLine.contains('\0')) firstNulLine = lineNumber;
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
            current = &SectionForWrite(name);
            if (qsizetype(sections_.size()) > kMaxSections)
                return refuse(QString("holds more than %1 sections").arg(kMaxSections));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!current || equals < 0) continue;
        if (line.size() - equals - 1 > kMaxValueChars)
            return refuse(QString("holds a value longer than %1 characters").arg(kMaxValueChars));
        if (++entries > kMaxEntries) return refuse(QString("holds more than %1 entries").arg(kMaxEntries));
        current->Set(line.left(equals).trimmed().toString(), line.mid(equals + 1).trimmed().toString(),
                     false);
    }
    if (firstNulLine > 0) return refuse(QString("holds a NUL byte on line %1").arg(firstNulLine));
    return true;
}

bool IniFile::Save(const QString& path, QString* error) const {
    const QString refusal = RegularFile::WriteRefusal(path);
    if (!refusal.isEmpty()) {
        if (error) *error = QString("Cannot write \"%1\": it %2").arg(path, refusal);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = QString("Cannot write \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = ToBytes();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = QString("Cannot write \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QByteArray IniFile::ToBytes() const {
    QString text;
    for (const Section& section : sections_) {
        text += '[' + section.name + "]\r\n";
        for (const Entry& entry : section.entries)
            text += entry.key + '=' + entry.value + "\r\n";
    }
    return text.toUtf8();
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    if (const Section* found = FindSection(section))
        if (const Entry* entry = found->Find(key)) return StripOneQuotePair(entry->value);
    return fallback;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    SectionForWrite(section).Set(key, WithoutLineBreaks(value), true);
}

void IniFile::WriteExactString(const QString& section, const QString& key, const QString& value) {
    const QString stored = WithoutLineBreaks(value);
    SectionForWrite(section).Set(key, NeedsQuotes(stored) ? '"' + stored + '"' : stored, true);
}

void IniFile::WriteInteger(const QString& section, const QString& key, qint64 value) {
    WriteString(section, key, QString::number(value));
}

bool IniFile::HasSection(const QString& section) const {
    return FindSection(section) != nullptr;
}

bool IniFile::HasKey(const QString& section, const QString& key) const {
    const Section* found = FindSection(section);
    return found && found->Find(key);
}

QStringList IniFile::Sections() const {
    QStringList names;
    for (const Section& section : sections_)
        names.append(section.name);
    return names;
}

QStringList IniFile::Keys(const QString& section) const {
    QStringList keys;
    if (const Section* found = FindSection(section))
        for (const Entry& entry : found->entries)
            keys.append(entry.key);
    return keys;
}

void IniFile::Clear() {
    sections_.clear();
    sectionIndexByFoldedName_.clear();
}

const IniFile::Section* IniFile::FindSection(const QString& name) const {
    const auto found = sectionIndexByFoldedName_.constFind(name.toCaseFolded());
    return found == sectionIndexByFoldedName_.constEnd() ? nullptr : &sections_[*found];
}

IniFile::Section& IniFile::SectionForWrite(const QString& name) {
    const QString folded = name.toCaseFolded();
    const auto found = sectionIndexByFoldedName_.constFind(folded);
    if (found != sectionIndexByFoldedName_.constEnd()) return sections_[*found];
    sectionIndexByFoldedName_.insert(folded, sections_.size());
    return sections_.emplace_back(Section{name, {}, {}});
}

const IniFile::Entry* IniFile::Section::Find(const QString& key) const {
    const auto found = indexByFoldedKey.constFind(key.toCaseFolded());
    return found == indexByFoldedKey.constEnd() ? nullptr : &entries[*found];
}

void IniFile::Section::Set(const QString& key, const QString& value, bool replace) {
    const QString folded = key.toCaseFolded();
    const auto found = indexByFoldedKey.constFind(folded);
    if (found != indexByFoldedKey.constEnd()) {
        if (replace) entries[*found].value = value;
        return;
    }
    indexByFoldedKey.insert(folded, entries.size());
    entries.push_back({key, value});
}
