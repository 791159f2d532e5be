#include "core/IniFile.h"
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Windows-1252 code points for the bytes 0x80..0x9F; the rest is Latin-1.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text.append(code >= 0x80 && code < 0xA0 ? QChar(kCp1252High[code - 0x80]) : QChar(code));
    }
    return text;
}

QString DecodeFileText(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return DecodeWindows1252(bytes);
}

QString StripOneQuotePair(const QString& value) {
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == '"' || first == '\'') && value.back() == first) return value.mid(1, value.size() - 2);
    }
    return value;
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
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QString("Cannot read \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > kMaxFileBytes) {
        if (error) *error = QString("\"%1\" is too large to be a settings or project file").arg(path);
        return false;
    }
    LoadFromBytes(file.read(kMaxFileBytes));
    return true;
}

void IniFile::LoadFromBytes(const QByteArray& bytes) {
    Clear();
    const QString text = DecodeFileText(bytes);
    Section* current = nullptr;
    for (QStringView line : QStringView(text).split(QChar('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
            current = &SectionForWrite(name);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!current || equals < 0) continue;
        current->Set(line.left(equals).trimmed().toString(), line.mid(equals + 1).trimmed().toString(),
                     false);
    }
}

bool IniFile::Save(const QString& path, QString* error) const {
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
