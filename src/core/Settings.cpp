#include "core/Settings.h"
#include "core/AppPaths.h"
#include "core/IniFile.h"
#include "core/IntegerText.h"
#include "core/TProject.h"
#include <QDir>
#include <QFileInfo>
#include <limits>

namespace {

const char kSection[] = "Settings";

// Uses `folder` when it names an existing folder, else `fallback`; creates
// the result (one level, failure ignored) and makes it the work folder.
void TakeWorkFolder(TProject& project, const QString& folder, const QString& fallback) {
    const QString chosen = QFileInfo(folder).isDir() ? folder : fallback;
    QDir().mkdir(chosen);
    project.SetWorkFolder(chosen);
}

bool EnsureFolderOf(const QString& path, QString* error) {
    const QString folder = QFileInfo(path).absolutePath();
    if (QDir().mkpath(folder)) return true;
    if (error) *error = QString("Cannot create the folder \"%1\"").arg(folder);
    return false;
}

// The file a writer updates: the saved settings once there are any, else
// the defaults shipped with the program, so that the first save keeps the
// keys no writer sets itself (ShowWizard, or the durations when only the
// wizard has written yet).
bool LoadForUpdate(IniFile& ini, const QString& path, QString* error) {
    return ini.Load(QFileInfo::exists(path) ? path : AppPaths::ShippedSettingsFile(), error);
}

// "Aspect": 4:3 or 16:9. Files written before the key existed read as 4:3;
// any other value reads as 4:3 and is handed back in `bad`.
VideoFormat::Aspect ReadAspect(const IniFile& ini, QString* bad) {
    const QString text = ini.ReadString(kSection, "Aspect", "4:3");
    VideoFormat::Aspect aspect = VideoFormat::Aspect::Standard;
    if (!VideoFormat::ParseAspect(text, &aspect)) *bad = text;
    return aspect;
}

// The key is written for a 16:9 format, or to change one already there, so a
// 4:3 file stays as it always was.
void WriteAspect(IniFile& ini, bool wide) {
    if (wide || ini.HasKey(kSection, "Aspect"))
        ini.WriteString(
            kSection, "Aspect",
            VideoFormat::AspectText(wide ? VideoFormat::Aspect::Wide : VideoFormat::Aspect::Standard));
}

} // namespace

bool Settings::Load(TProject& project, const QString& path, QString* error, QString* notice) {
    IniFile ini;
    if (!ini.Load(path, error)) return false;
    // Each key stands on its own: a value that is not a whole number keeps
    // the value the project already has and is named once, the other keys
    // are still read (so the next save does not write start values over them).
    QStringList badKeys;
    QString badAspect;
    auto integer = [&](const char* name, int current) {
        const QString text = ini.ReadString(kSection, name, "0");
        int value = 0;
        if (IntegerText::TryParse(text, &value)) return value;
        badKeys << QString("%1=%2").arg(name, text);
        return current;
    };
    const int photoDuration = integer("PhotoDuration", project.Albums[0].PhotoDuration);
    const int transDuration = integer("TransDuration", project.Albums[0].TransDuration);
    project.SetDurations(photoDuration, transDuration);
    project.BackColor = integer("BackColor", project.BackColor);
    project.AudioLoop = integer("AudioLoop", project.AudioLoop ? 1 : 0) != 0;
    const int format = integer("VideoFormat", project.Format.SettingValue());
    project.Format = VideoFormat::FromSetting(format, ReadAspect(ini, &badAspect), project.Format);
    project.FrameRate = format == 1 || format < 0 ? 25 : 30;
    project.Cutting = integer("Cutting", project.Cutting);
    project.Amplitude = integer("Amplitude", project.Amplitude);
    TakeWorkFolder(project, ini.ReadString(kSection, "WorkFolder", "0"), AppPaths::DefaultWorkFolder());
    // The output folder counter names the next "DVDn" folder: below 0 or at
    // the largest number there is no next one.
    const int dvdNumber = integer("DVDNumber", project.DVDNumber);
    if (dvdNumber < 0 || dvdNumber == std::numeric_limits<int32_t>::max())
        badKeys << QString("DVDNumber=%1 (from 0 to %2)")
                       .arg(dvdNumber)
                       .arg(std::numeric_limits<int32_t>::max() - 1);
    else
        project.DVDNumber = dvdNumber;
    if (!badAspect.isEmpty() && notice)
        *notice = QString("The picture shape \"Aspect=%1\" in \"%2\" is neither 4:3 nor 16:9; "
                          "the discs are made 4:3.")
                      .arg(badAspect, path);
    if (badKeys.isEmpty()) return true;
    if (error)
        *error = QString("These settings are not valid whole numbers and keep their previous values "
                         "(file \"%1\", section [%2]): %3")
                     .arg(path, kSection, badKeys.join(", "));
    return false;
}

bool Settings::SaveFromMainWindow(TProject& project, const QString& path, QString* error) {
    IniFile ini;
    if (!LoadForUpdate(ini, path, error)) ini.Clear();
    ini.WriteInteger(kSection, "PhotoDuration", project.Albums[0].PhotoDuration);
    ini.WriteInteger(kSection, "TransDuration", project.Albums[0].TransDuration);
    ini.WriteInteger(kSection, "BackColor", project.BackColor);
    ini.WriteInteger(kSection, "Cutting", project.Cutting);
    ini.WriteInteger(kSection, "Amplitude", project.Amplitude);
    ini.WriteString(kSection, "AudioLoop", project.AudioLoop ? "1" : "0");
    ini.WriteInteger(kSection, "VideoFormat", project.Format.SettingValue());
    ini.WriteExactString(kSection, "WorkFolder", project.WorkFolder);
    TakeWorkFolder(project, project.WorkFolder, AppPaths::SaveFallbackWorkFolder());
    ini.WriteInteger(kSection, "DVDNumber", project.DVDNumber);
    WriteAspect(ini, project.Format.IsWide());
    return EnsureFolderOf(path, error) && ini.Save(path, error);
}

bool Settings::SaveFromDialog(const DialogFields& fields, const QString& path, QString* error) {
    IniFile ini;
    if (!LoadForUpdate(ini, path, error)) ini.Clear();
    ini.WriteString(kSection, "PhotoDuration", fields.photoDuration);
    ini.WriteString(kSection, "TransDuration", fields.transDuration);
    ini.WriteInteger(kSection, "BackColor", fields.backColor);
    ini.WriteInteger(kSection, "Cutting", fields.cutting);
    ini.WriteInteger(kSection, "Amplitude", fields.amplitude);
    ini.WriteString(kSection, "AudioLoop", fields.audioLoop ? "1" : "0");
    ini.WriteInteger(kSection, "VideoFormat", fields.pal ? 1 : 0);
    ini.WriteExactString(kSection, "WorkFolder", fields.workFolder);
    WriteAspect(ini, fields.wide);
    return EnsureFolderOf(path, error) && ini.Save(path, error);
}

bool Settings::ReadShowWizard(const QString& path) {
    IniFile ini;
    if (!ini.Load(path)) return false;
    return IntegerText::ParseOr(ini.ReadString(kSection, "ShowWizard", "0"), 0) != 0;
}

bool Settings::WriteShowWizard(const QString& path, bool show, QString* error) {
    IniFile ini;
    if (!LoadForUpdate(ini, path, error)) return false;
    ini.WriteString(kSection, "ShowWizard", show ? "1" : "0");
    return EnsureFolderOf(path, error) && ini.Save(path, error);
}
