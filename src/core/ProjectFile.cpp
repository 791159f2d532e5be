#include "core/ProjectFile.h"
#include "core/EffectCodes.h"
#include "core/IMenuButtons.h"
#include "core/IniFile.h"
#include "core/IntegerText.h"
#include "core/RegularFile.h"
#include "core/TProject.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace {

// A text file our reader would take for an empty project: UTF-16 (every
// other byte zero) or lines ended by carriage returns alone (one long line).
// Empty when the file's form is one a project can have.
QString TextFormProblem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray start = file.read(64 * 1024);
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) return "is UTF-16 text";
    if (start.contains('\r') && !start.contains('\n')) return "has lines ended by carriage returns alone";
    return {};
}

struct AdjustKey {
    const char* name;
    int32_t TAdjust::*field;
    int32_t neutral;
};
const AdjustKey kAdjustKeys[] = {
    {"AdjustRotate", &TAdjust::Rotate, 0},         {"AdjustFlip", &TAdjust::Flip, 0},
    {"AdjustBrightness", &TAdjust::Brightness, 0}, {"AdjustContrast", &TAdjust::Contrast, 0},
    {"AdjustGamma", &TAdjust::Gamma, 10},          {"AdjustRed", &TAdjust::Red, 0},
    {"AdjustGreen", &TAdjust::Green, 0},           {"AdjustBlue", &TAdjust::Blue, 0},
};

// The integer fields of a text, in the order they are written after the
// caption (the font name goes between bY and FSize).
struct TextKey {
    const char* name;
    int32_t TText::*field;
};
const TextKey kTextKeysBeforeName[] = {
    {"X", &TText::X},           {"Y", &TText::Y},   {"Trans", &TText::Trans},
    {"Rotate", &TText::Rotate}, {"bX", &TText::bX}, {"bY", &TText::bY},
};
const TextKey kTextKeysAfterName[] = {
    {"FSize", &TText::FSize},
    {"bColor", &TText::bColor},
    {"FColor", &TText::FColor},
    {"FStyle", &TText::FStyle},
};

QString TextKeyName(int photo, const char* name, int text) {
    return QString("TextCount%1%2%3").arg(photo).arg(name).arg(text);
}

bool IsExistingFile(const QString& path) {
    return QFileInfo(path).isFile();
}

void WriteTexts(IniFile& ini, const QString& section, int photo, const TAdjust& adjust) {
    if (adjust.HasNoTexts()) return;
    const int count = adjust.TextCount();
    ini.WriteInteger(section, QString("TextCount%1").arg(photo), count);
    for (int k = 0; k < count; ++k) {
        const TText& text = adjust.Texts[k];
        ini.WriteString(section, TextKeyName(photo, "TextCaption", k), text.Caption);
        for (const TextKey& key : kTextKeysBeforeName)
            ini.WriteInteger(section, TextKeyName(photo, key.name, k), text.*key.field);
        ini.WriteString(section, TextKeyName(photo, "FName", k), text.FName);
        for (const TextKey& key : kTextKeysAfterName)
            ini.WriteInteger(section, TextKeyName(photo, key.name, k), text.*key.field);
    }
}

// The shortest text that reads back to the same number.
QString SecondsText(double seconds) {
    return QString::number(seconds, 'g', QLocale::FloatingPointShortest);
}

// Shares to a millionth: finer than a pixel of any frame.
QString CameraFrameText(const CameraFrame& frame) {
    const auto share = [](double value) { return QString::number(value, 'g', 6); };
    return QString("%1,%2,%3").arg(share(frame.X), share(frame.Y), share(frame.Size));
}

// A slide's own times, transition and camera move: written only when it has
// them, so that a project without them keeps the file it always had.
void WriteSlideWays(IniFile& ini, const QString& section, int j, const TSlide& slide) {
    if (slide.Times.display)
        ini.WriteString(section, QString("PhotoTime%1").arg(j), SecondsText(*slide.Times.display));
    if (slide.Times.transition)
        ini.WriteString(section, QString("TransitionTime%1").arg(j), SecondsText(*slide.Times.transition));
    if (slide.Transition != 0) ini.WriteInteger(section, QString("Transition%1").arg(j), slide.Transition);
    if (slide.Effect == EffectCodes::kCustom) {
        ini.WriteString(section, QString("CameraStart%1").arg(j), CameraFrameText(slide.Camera.Start));
        ini.WriteString(section, QString("CameraEnd%1").arg(j), CameraFrameText(slide.Camera.End));
    }
}

void WriteAlbum(IniFile& ini, int index, const TSlideLists& album) {
    const QString section = QString("Slides%1").arg(index);
    ini.WriteInteger(section, "Count", album.PhotoCount());
    ini.WriteInteger(section, "Index", album.ThumbIndex);
    ini.WriteInteger(section, "ThumbX", album.ThumbX);
    ini.WriteInteger(section, "ThumbY", album.ThumbY);
    ini.WriteString(section, "ThumbText", album.ThumbText);
    ini.WriteInteger(section, "ThumbW", album.ThumbW);
    ini.WriteInteger(section, "ThumbH", album.ThumbH);
    ini.WriteInteger(section, "ThumbFontColor", album.ThumbFont.Color);
    ini.WriteString(section, "ThumbFontName", album.ThumbFont.Name);
    ini.WriteInteger(section, "ThumbFontSize", album.ThumbFont.Size);
    ini.WriteInteger(section, "ThumbFontCharset", album.ThumbFont.Charset);
    ini.WriteInteger(section, "ThumbFontStyle", album.ThumbFont.StyleCode());
    for (int j = 0; j < album.PhotoCount(); ++j) {
        const TSlide& slide = album.Slide(j);
        ini.WriteExactString(section, QString("Photo%1").arg(j), slide.Path);
        const bool custom = slide.Effect == EffectCodes::kCustom;
        ini.WriteString(section, QString("Trans%1").arg(j),
                        EffectCodes::Text(custom ? EffectCodes::kNone : slide.Effect));
        WriteSlideWays(ini, section, j, slide);
        const TAdjust& adjust = slide.Adjust;
        for (const AdjustKey& key : kAdjustKeys)
            if (adjust.*key.field != key.neutral)
                ini.WriteInteger(section, QString("%1%2").arg(key.name).arg(j), adjust.*key.field);
        WriteTexts(ini, section, j, adjust);
    }
    const QString audios = QString("Audios%1").arg(index);
    ini.WriteInteger(audios, "Count", album.Musics.size());
    for (int k = 0; k < album.Musics.size(); ++k)
        ini.WriteExactString(audios, QString("Audio%1").arg(k), album.Musics[k]);
}

// Reads a project file; every number goes through Integer(), which records
// the key being read so that a conversion error can name it.
class ProjectReader {
public:
    ProjectReader(const IniFile& ini, TProject& project, QStringList* missing)
        : ini_(ini), project_(project), missing_(missing) {}

    void Read() {
        const int albums = std::min(Integer("Slides", "Count"), TProject::kAlbumSlots);
        for (TSlideLists& album : project_.Albums)
            album.ClearContents();
        for (int i = 0; i < albums; ++i)
            ReadAlbum(i, project_.Albums[i]);
        project_.MenuAudios = ReadExistingFiles("MenuAudio", "Audio");
        const QString image = Text("Menu", "Image");
        if (IsExistingFile(image)) project_.MenuImage = image;
    }

    QString section;
    QString key;

private:
    QString Text(const QString& sectionName, const QString& keyName) const {
        return ini_.ReadString(sectionName, keyName, "0");
    }

    int Integer(const QString& sectionName, const QString& keyName) {
        section = sectionName;
        key = keyName;
        return IntegerText::Parse(Text(sectionName, keyName));
    }

    // The numbers below `count` of the entries `prefix` + number that the
    // section holds, ascending. Only these are read: an entry without its key
    // would read as the missing path "0" anyway, and a hand-edited count or
    // key number cannot make the load walk numbers that are not there.
    std::set<int> EntryNumbers(const QString& sectionName, const QString& prefix, int count) const {
        std::set<int> numbers;
        for (const QString& name : ini_.Keys(sectionName)) {
            if (!name.startsWith(prefix, Qt::CaseInsensitive)) continue;
            const QString digits = name.mid(prefix.size());
            bool isNumber = false;
            const int number = digits.toInt(&isNumber);
            if (isNumber && number >= 0 && number < count && QString::number(number) == digits)
                numbers.insert(number);
        }
        return numbers;
    }

    QStringList ReadExistingFiles(const QString& sectionName, const QString& prefix) {
        QStringList paths;
        for (int k : EntryNumbers(sectionName, prefix, Integer(sectionName, "Count"))) {
            const QString path = Text(sectionName, prefix + QString::number(k));
            if (IsExistingFile(path))
                paths.append(path);
            else
                NoteMissing(path);
        }
        return paths;
    }

    void ReadAlbum(int index, TSlideLists& album) {
        const QString name = QString("Slides%1").arg(index);
        const int entries = Integer(name, "Count");
        album.ThumbIndex = Integer(name, "Index");
        // A hand-edited extreme position or size would overflow the menu's
        // arithmetic: bounded here, as text positions are when drawn.
        constexpr int32_t far = TSlideLists::kFarthestButtonPosition;
        album.ThumbX = std::clamp(Integer(name, "ThumbX"), -far, far);
        album.ThumbY = std::clamp(Integer(name, "ThumbY"), -far, far);
        album.ThumbText = Text(name, "ThumbText");
        album.ThumbW = std::clamp(Integer(name, "ThumbW"), 0, TSlideLists::kLargestButtonSize);
        album.ThumbH = std::clamp(Integer(name, "ThumbH"), 0, TSlideLists::kLargestButtonSize);
        album.ThumbFont.Color = Integer(name, "ThumbFontColor");
        album.ThumbFont.Name = Text(name, "ThumbFontName");
        album.ThumbFont.Size = Integer(name, "ThumbFontSize");
        album.ThumbFont.Charset = Integer(name, "ThumbFontCharset");
        album.ThumbFont.SetStyleCode(Text(name, "ThumbFontStyle"));
        for (int j : EntryNumbers(name, "Photo", entries))
            ReadPhoto(name, j, album);
        album.Musics = ReadExistingFiles(QString("Audios%1").arg(index), "Audio");
    }

    void ReadPhoto(const QString& name, int j, TSlideLists& album) {
        // A photo that is not there (a disk not plugged in) keeps its entry
        // with everything of it: runs leave it out, a save writes it back.
        const QString path = Text(name, QString("Photo%1").arg(j));
        const bool exists = IsExistingFile(path);
        if (!exists) NoteMissing(path);
        // A path with a line break in it (a carriage return inside a line)
        // could not be written back: the entry is left out and named.
        if (!ProjectFile::CanStorePath(path)) {
            if (exists) NoteMissing(path);
            return;
        }
        TSlide slide{.Path = path, .Effect = EffectCodes::FromText(Text(name, QString("Trans%1").arg(j)))};
        ReadSlideWays(name, j, slide);
        try {
            ReadAdjust(name, j, slide.Adjust);
        } catch (const ConversionError&) {
            // The load ends here; the photo keeps what was read of it.
            album.InsertSlide(album.PhotoCount(), std::move(slide));
            throw;
        }
        album.InsertSlide(album.PhotoCount(), std::move(slide));
    }

    // The newer keys of a slide. A value that cannot be used (text, out of
    // range) leaves the album's way and is named once in the load's notice.
    void ReadSlideWays(const QString& name, int j, TSlide& slide) {
        const auto seconds = [&](const QString& keyName, bool (*usable)(double)) -> std::optional<double> {
            const QString text = ini_.ReadString(name, keyName, QString());
            if (text.isEmpty()) return std::nullopt;
            bool ok = false;
            const double value = text.toDouble(&ok);
            if (ok && usable(value)) return value;
            NoteIgnored(name, keyName, text);
            return std::nullopt;
        };
        slide.Times.display = seconds(QString("PhotoTime%1").arg(j), SlideTiming::IsDisplayTime);
        slide.Times.transition = seconds(QString("TransitionTime%1").arg(j), SlideTiming::IsTransitionTime);
        const QString transitionKey = QString("Transition%1").arg(j);
        const QString transition = ini_.ReadString(name, transitionKey, QString());
        if (!transition.isEmpty()) {
            bool ok = false;
            const int code = transition.trimmed().toInt(&ok);
            if (ok && code >= 0 && code < TSlide::kTransitionCodes)
                slide.Transition = code;
            else
                NoteIgnored(name, transitionKey, transition);
        }
        const QString startKey = QString("CameraStart%1").arg(j);
        const QString endKey = QString("CameraEnd%1").arg(j);
        const QString start = ini_.ReadString(name, startKey, QString());
        const QString end = ini_.ReadString(name, endKey, QString());
        if (start.isEmpty() && end.isEmpty()) return;
        const std::optional<CameraFrame> startFrame = CameraFrameFrom(start);
        const std::optional<CameraFrame> endFrame = CameraFrameFrom(end);
        if (!startFrame) NoteIgnored(name, startKey, start);
        if (!endFrame) NoteIgnored(name, endKey, end);
        if (!startFrame || !endFrame) return;
        slide.Effect = EffectCodes::kCustom;
        slide.Camera = {startFrame->Clamped(), endFrame->Clamped()};
    }

    static std::optional<CameraFrame> CameraFrameFrom(const QString& text) {
        const QStringList parts = text.split(',');
        if (parts.size() != 3) return std::nullopt;
        double values[3];
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            values[i] = parts[i].trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(values[i])) return std::nullopt;
        }
        return CameraFrame{values[0], values[1], values[2]};
    }

    void NoteIgnored(const QString& sectionName, const QString& keyName, const QString& text) {
        if (ignored_) ignored_->append(QString("[%1] %2=%3").arg(sectionName, keyName, text));
    }

    void ReadAdjust(const QString& name, int j, TAdjust& adjust) {
        for (const AdjustKey& adjustKey : kAdjustKeys) {
            const int value = IntegerText::ParseOr(Text(name, QString("%1%2").arg(adjustKey.name).arg(j)), 0);
            if (value != 0) adjust.*adjustKey.field = value;
        }
        const int texts = std::min(Integer(name, QString("TextCount%1").arg(j)), TAdjust::kTextSlots);
        for (int k = 0; k < texts; ++k)
            ReadText(name, j, k, adjust.Texts[k]);
    }

    void ReadText(const QString& name, int photo, int k, TText& text) {
        text.Caption = Text(name, TextKeyName(photo, "TextCaption", k));
        for (const TextKey& textKey : kTextKeysBeforeName)
            text.*textKey.field = Integer(name, TextKeyName(photo, textKey.name, k));
        text.FName = Text(name, TextKeyName(photo, "FName", k));
        for (const TextKey& textKey : kTextKeysAfterName)
            text.*textKey.field = Integer(name, TextKeyName(photo, textKey.name, k));
    }

    void NoteMissing(const QString& path) {
        if (missing_) missing_->append(path);
    }

    const IniFile& ini_;
    TProject& project_;
    QStringList* missing_;

public:
    // Where ReadSlideWays names the values it could not use; none when null.
    QStringList* ignored_ = nullptr;
};

} // namespace

QString ProjectFile::IgnoredValuesMessage(const QString& path, const QStringList& ignored) {
    constexpr int kShown = 8;
    QStringList shown = ignored.mid(0, kShown);
    if (ignored.size() > kShown) shown.append(QString("... (%1)").arg(ignored.size()));
    return QCoreApplication::translate(
               "ProjectFile", "Some photos' own times, transitions or camera moves in \"%1\" could not be "
                              "used; those photos keep their album's:\n%2")
        .arg(path, shown.join('\n'));
}

bool ProjectFile::CanStorePath(const QString& path) {
    return !path.contains('\n') && !path.contains('\r');
}

QString ProjectFile::UnstorablePathMessage(const QString& path) {
    QString shown = path;
    shown.replace('\r', ' ').replace('\n', ' ');
    return QString("The file name \"%1\" holds a line break and cannot be stored in a project.").arg(shown);
}

namespace {

IniFile Written(const TProject& project) {
    IniFile ini;
    const int albums = project.AlbumCount();
    ini.WriteInteger("Slides", "Count", albums);
    for (int i = 0; i < albums; ++i)
        WriteAlbum(ini, i, project.Albums[i]);
    ini.WriteInteger("MenuAudio", "Count", project.MenuAudios.size());
    for (int k = 0; k < project.MenuAudios.size(); ++k)
        ini.WriteExactString("MenuAudio", QString("Audio%1").arg(k), project.MenuAudios[k]);
    ini.WriteExactString("Menu", "Image", project.MenuImage);
    return ini;
}

} // namespace

bool ProjectFile::Save(TProject& project, const QString& path, const IMenuButtons* menu, QString* error) {
    if (menu) project.StoreMenuIntoAlbums(*menu);
    return Written(project).Save(path, error);
}

QByteArray ProjectFile::ToBytes(const TProject& project) {
    return Written(project).ToBytes();
}

QString ProjectFile::NotAProject(const QString& path) {
    // Only a regular file is opened here (a FIFO would block the read); the
    // reader names what the others are.
    if (!RegularFile::Is(path)) return {};
    const QString problem = TextFormProblem(path);
    if (problem.isEmpty()) return {};
    return QCoreApplication::translate("ProjectFile", "\"%1\" %2, not a Quendra DVD Slideshow project")
        .arg(path, problem);
}

bool ProjectFile::Load(TProject& project, const QString& path, QString* error, QStringList* missing,
                       QStringList* ignored) {
    // Told before the reader refuses its zero bytes or takes it for one line.
    if (const QString notAProject = NotAProject(path); !notAProject.isEmpty()) {
        if (error) *error = notAProject;
        return false;
    }
    IniFile ini;
    if (!ini.Load(path, error)) return false;
    return Load(project, ini, path, error, missing, ignored);
}

bool ProjectFile::Load(TProject& project, const IniFile& ini, const QString& path, QString* error,
                       QStringList* missing, QStringList* ignored) {
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QCoreApplication::translate("ProjectFile", "The project file \"%1\" does not exist")
                         .arg(path);
        return false;
    }
    if (const QString notAProject = NotAProject(path); !notAProject.isEmpty()) {
        if (error) *error = notAProject;
        return false;
    }
    ProjectReader reader(ini, project, missing);
    reader.ignored_ = ignored;
    try {
        reader.Read();
    } catch (const ConversionError& conversion) {
        if (error)
            *error = QCoreApplication::translate("ProjectFile", "%1 (file \"%2\", section [%3], key %4)")
                         .arg(conversion.Message(), path, reader.section, reader.key);
        return false;
    }
    return true;
}
