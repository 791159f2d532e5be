/*
 * Tests IniFile, a section and key store read the way the Windows profile reader reads: names
 * match regardless of case, the first of a duplicate key wins, values lose outer blanks and one
 * matching pair of quotes. Writing keeps first-write order, turns line breaks into blanks, quotes
 * values that reading would change, and saves UTF-8 even after reading Windows-1252 bytes. Loading
 * takes a missing file as empty and refuses files past the size, entry, section or value limits or
 * with a NUL outside a comment; a failed Save keeps the previous file.
 */
#include "core/IniFile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Yields an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// An ASSERT failing in this void helper returns only from the helper; the calling test goes on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(IniFile, ReadsValuesAsTheWindowsProfileReaderDoes) {
    IniFile ini;
    // "[slides0]" is the same section as "Slides0", so its keys merge into it and the first
    // spelling is kept, as Sections() shows.
    ini.LoadFromBytes("[Slides0]\r\n"
                      "  Photo0 =   /photos/a b.jpg  \r\n"
                      "Quoted=\"  kept blanks \"\r\n"
                      "Single='x'\r\n"
                      "Half=\"open\r\n"
                      "Equals=a=b=c\r\n"
                      "photo0=second occurrence is ignored\r\n"
                      "; a comment\r\n"
                      "no equals sign here\r\n"
                      "[slides0]\r\n"
                      "Extra=merged into the first section\r\n");
    struct Case {
        const char* key;
        const char* expected;
    };
    // Lookups ignore case; inner blanks stay while outer ones go; only a matching pair of quotes
    // is removed, so "Half" keeps its lone quote; the value runs from the first '='; a missing key
    // gives the default passed in.
    const Case cases[] = {
        {"PHOTO0", "/photos/a b.jpg"},
        {"Quoted", "  kept blanks "},
        {"Single", "x"},
        {"Half", "\"open"},
        {"Equals", "a=b=c"},
        {"Extra", "merged into the first section"},
        {"Missing", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString("SLIDES0", c.key, "0"), c.expected) << c.key;
    EXPECT_EQ(ini.Sections(), QStringList{"Slides0"});
}

TEST(IniFile, WritesInFirstWriteOrderAndReplacesInPlace) {
    IniFile ini;
    ini.WriteString("B", "one", "1");
    ini.WriteString("A", "two", "2");
    // "b" and "ONE" hit the existing B/one entry, which is replaced in place and keeps its first
    // spelling.
    ini.WriteString("b", "ONE", "changed");
    ini.WriteString("B", "three", "line\r\nbreak\nhere");
    // Lines end in CRLF, and sections and keys come in first-write order.
    EXPECT_EQ(ini.ToBytes(), QByteArray("[B]\r\none=changed\r\nthree=line break here\r\n[A]\r\ntwo=2\r\n"));
}

TEST(IniFile, ReadsWindows1252BytesAndWritesUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cp1252.ini");
    // One old Windows-1252 value among UTF-8 ones spoils only itself.
    WriteAll(path, "\xEF\xBB\xBF[Menu]\r\nImage=C:\\Fotos\\Caf\xE9 \x80\x96.jpg\r\n"
                   "Utf8=/fotos/K\xC3\xB6ln \xE2\x82\xAC.jpg\r\n");
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    EXPECT_EQ(ini.ReadString("Menu", "Image", "0"), QString::fromUtf8("C:\\Fotos\\Café €–.jpg"));
    EXPECT_EQ(ini.ReadString("Menu", "Utf8", "0"), QString::fromUtf8("/fotos/Köln €.jpg"));
    ASSERT_TRUE(ini.Save(path));
    // The saved file holds the converted value as UTF-8 and reloads to the same text.
    EXPECT_TRUE(ReadAll(path).contains("Caf\xC3\xA9 \xE2\x82\xAC"));
    IniFile again;
    ASSERT_TRUE(again.Load(path));
    EXPECT_EQ(again.ReadString("Menu", "Image", "0"), QString::fromUtf8("C:\\Fotos\\Café €–.jpg"));
    EXPECT_EQ(again.ReadString("Menu", "Utf8", "0"), QString::fromUtf8("/fotos/Köln €.jpg"));
}

TEST(IniFile, ExactValuesComeBackUnchanged) {
    struct Case {
        const char* value;
        const char* written;
    };
    // WriteExactString adds double quotes only where reading would change the value: a blank at
    // either end, or quotes at both ends; "\"half" needs none, since a lone quote is kept.
    const Case cases[] = {
        {"/photos/plain.jpg", "/photos/plain.jpg"},
        {"/photos/ends in a blank ", "\"/photos/ends in a blank \""},
        {" starts with a blank", "\" starts with a blank\""},
        {"\"quoted\"", "\"\"quoted\"\""},
        {"'single'", "\"'single'\""},
        {"\"half", "\"half"},
        {"", ""},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ini.WriteExactString("S", "K", c.value);
        EXPECT_EQ(ini.ToBytes(), QByteArray("[S]\r\nK=") + c.written + "\r\n") << c.value;
        IniFile read;
        read.LoadFromBytes(ini.ToBytes());
        // Reading back gives the value exactly, the empty one included, never the default.
        EXPECT_EQ(read.ReadString("S", "K", "missing"), c.value);
    }
}

TEST(IniFile, MissingFileIsEmptyAndOversizedFileIsRefused) {
    QTemporaryDir dir;
    IniFile ini;
    // A missing file loads successfully with no sections.
    EXPECT_TRUE(ini.Load(dir.filePath("absent.ini")));
    EXPECT_TRUE(ini.Sections().isEmpty());

    const QString big = dir.filePath("big.ini");
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // resize makes the file one byte over kMaxFileBytes without writing its content.
    ASSERT_TRUE(file.resize(IniFile::kMaxFileBytes + 1));
    file.close();
    QString error;
    // The refusal names the file.
    EXPECT_FALSE(ini.Load(big, &error));
    EXPECT_TRUE(error.contains("big.ini")) << error.toStdString();
}

TEST(IniFile, BinaryGarbageLoadsWithoutCrashing) {
    QByteArray garbage;
    for (int i = 0; i < 200000; ++i)
        garbage.append(static_cast<char>((i * 7919) % 256));
    IniFile ini;
    // Neither input may crash: arbitrary bytes, or three million '[' before "=x".
    ini.LoadFromBytes(garbage);
    ini.LoadFromBytes(QByteArray(3'000'000, '[') + "=x");
    SUCCEED();
}

TEST(IniFile, FailedSaveLeavesThePreviousFileIntact) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.ini");
    WriteAll(path, "[Old]\r\nKey=Value\r\n");
    // Read and execute only on the folder, so no new file can be made in it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    IniFile ini;
    ini.WriteString("New", "Key", "x");
    QString error;
    const bool saved = ini.Save(path, &error);
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A user whose privileges ignore folder permissions can still save, so the check runs only
    // when Save failed.
    if (!saved) {
        EXPECT_TRUE(error.contains("keep.ini"));
        EXPECT_EQ(ReadAll(path), QByteArray("[Old]\r\nKey=Value\r\n"));
    } // else: running with privileges that ignore folder permissions

    // A folder that is really a file fails for every user.
    const QByteArray before = ReadAll(path);
    // A path under a regular file cannot be created, and the existing file stays byte for byte.
    EXPECT_FALSE(ini.Save(path + "/x.ini", &error));
    EXPECT_TRUE(error.contains("x.ini"));
    EXPECT_EQ(ReadAll(path), before);
}

// Files far beyond anything we write are refused with the limit they pass,
// before they cost seconds and gigabytes; files at the limits still load. A
// NUL byte anywhere but in a comment is named with its line.
TEST(IniFile, FilesBeyondTheLimitsOrWithANulByteAreRefusedWithTheReason) {
    QTemporaryDir dir;
    // Builds `count` lines from `format`, each '%' replaced by the line's index: "k%=1\n" twice
    // gives "k0=1\nk1=1\n".
    auto manyLines = [](qsizetype count, const char* format) {
        QByteArray bytes;
        for (qsizetype i = 0; i < count; ++i)
            bytes += QByteArray(format).replace("%", QByteArray::number(i));
        return bytes;
    };
    // A value of kMaxValueChars characters loads; one character more is refused.
    const QByteArray longest(IniFile::kMaxValueChars, 'v');
    struct Case {
        const char* name;
        QByteArray bytes;
        QString refusal; // empty: loads
    };
    const Case cases[] = {
        {"value at the limit", "[Text]\nCaption=" + longest + "\n", ""},
        {"value one longer", "[Text]\nCaption=" + longest + "v\n",
         "holds a value longer than 65536 characters"},
        {"entries at the limit", "[S]\n" + manyLines(IniFile::kMaxEntries, "k%=1\n"), ""},
        {"one entry more", "[S]\n" + manyLines(IniFile::kMaxEntries + 1, "k%=1\n"),
         "holds more than 1000000 entries"},
        {"one section more", manyLines(IniFile::kMaxSections + 1, "[s%]\n"),
         "holds more than 100000 sections"},
        // A NUL byte would cut a path or caption short further on.
        {"NUL in a value", QByteArray("[Slides0]\nPhoto0=/photos/a.jpg\0.png\n", 36),
         "holds a NUL byte on line 2"},
        {"NUL in a section name", QByteArray("[S]\nk=1\n\r\n[Sl\0des0]\n", 20), "holds a NUL byte on line 4"},
        {"NUL in a comment", QByteArray("; \0\n[S]\nk=1\n", 12), ""},
        {"zeros after the end", QByteArray("[S]\nk=1\0\0\0\0", 12), ""},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString(c.name) + ".ini");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        IniFile ini;
        QString error;
        const bool loaded = ini.Load(path, &error);
        EXPECT_EQ(loaded, c.refusal.isEmpty()) << c.name << ": " << error.toStdString();
        if (!c.refusal.isEmpty()) {
            // The whole message is checked: the quoted path, the reason and the fixed closing
            // words.
            EXPECT_EQ(error, "\"" + path + "\" " + c.refusal + "; it is not a settings or project file")
                << c.name;
        }
    }
}
