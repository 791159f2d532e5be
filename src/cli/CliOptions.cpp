/*
 * Holds the options every command shares and lays them over a project. Definitions lists them for
 * the parser. Read is called from CliCommandLine after parsing and fills an optional field only
 * for each option given. PrepareProject and LoadProject build a project from start values, the
 * settings file and the project file. ApplyTo writes only the fields that are set, so the command
 * line wins over the settings for this run. The colour parser used by compose and the common error
 * printer live here as well.
 */
#include "cli/CliOptions.h"
#include "cli/CliCommandLine.h"
#include "cli/CliText.h"
#include "core/AppPaths.h"
#include "core/IntegerText.h"
#include "core/ProjectFile.h"
#include "core/Settings.h"
#include <QDir>
#include <cstdio>

bool ParseColorOption(const QString& text, int* color) {
    if (text.startsWith('#') && text.size() == 7) {
        bool ok = false;
        // #RRGGBB is read as one hex number and its outer bytes are swapped: "#102030" gives
        // 0x102030 and then 0x302010, with red in the lowest byte.
        const uint rgb = text.mid(1).toUInt(&ok, 16);
        // A non-hex digit fails here; the decimal path is not tried for a seven-character text
        // starting with '#'.
        if (!ok) return false;
        *color = static_cast<int>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
        return true;
    }
    // Anything else, "#FFF" included, is handed to IntegerText as a decimal value.
    return IntegerText::TryParse(text, color);
}

int CliFail(const QString& message) {
    std::fprintf(stderr, "quendra-cli: %s\n", qPrintable(message));
    return 1;
}

QList<QCommandLineOption> CliOptions::Definitions() {
    return {
        {"pal", CliText::tr("PAL video, 25 frames a second.")},
        {"ntsc", CliText::tr("NTSC video, 30 frames a second.")},
        {"aspect", CliText::tr("Picture shape of the disc and the HD file: 4:3 or 16:9."), "4:3|16:9"},
        {"photo-duration", CliText::tr("Seconds each photo is shown."), "S"},
        {"trans-duration", CliText::tr("Seconds each transition lasts."), "S"},
        {"cutting", CliText::tr("Margin in pixels kept free around each photo (negative values crop)."), "N"},
        {"amplitude", CliText::tr("Movement of the photo effects in pixels."), "N"},
        {"back-color", CliText::tr("Colour behind the photos: a Windows colour value in decimal or #RRGGBB."),
         "COLOR"},
        {"loop", CliText::tr("Music loops to the end of each album.")},
        {"no-loop", CliText::tr("Music plays once.")},
        {"work", CliText::tr("Work folder for intermediate files."), "DIR"},
    };
}

bool CliOptions::Read(const CliCommandLine& commandLine, QString* error) {
    // OptionNames keeps the order given, so a later --pal/--ntsc or --loop/--no-loop overwrites an
    // earlier one: "--pal --ntsc" leaves pal_ false.
    for (const QString& name : commandLine.OptionNames()) {
        if (name == "pal" || name == "ntsc") pal_ = name == "pal";
        if (name == "loop" || name == "no-loop") loop_ = name == "loop";
    }
    // The || chain stops at the first bad value, so error names only that option; the fields
    // checked before it are already filled.
    if (!commandLine.Integer("photo-duration", &photoDuration_, error) ||
        !commandLine.Integer("trans-duration", &transDuration_, error) ||
        !commandLine.Integer("cutting", &cutting_, error) ||
        !commandLine.Integer("amplitude", &amplitude_, error))
        return false;
    if (commandLine.IsSet("back-color")) {
        const QString value = commandLine.Value("back-color");
        int color = 0;
        if (!ParseColorOption(value, &color)) {
            *error = CliText::tr("--back-color: \"%1\" is not a colour (decimal or #RRGGBB)").arg(value);
            return false;
        }
        backColor_ = color;
    }
    if (commandLine.IsSet("aspect")) {
        const QString value = commandLine.Value("aspect");
        VideoFormat::Aspect aspect = VideoFormat::Aspect::Standard;
        if (!VideoFormat::ParseAspect(value, &aspect)) {
            *error = CliText::tr("--aspect: \"%1\" is neither 4:3 nor 16:9").arg(value);
            return false;
        }
        aspect_ = aspect;
    }
    // Made absolute against the current directory at the time of parsing.
    if (commandLine.IsSet("work")) workFolder_ = QDir(commandLine.Value("work")).absolutePath();
    return true;
}

bool CliOptions::PrepareProject(TProject& project, QString* error) const {
    // The layers go in order: default format, start values, settings file, then the options, each
    // overriding the one before.
    project.Format = VideoFormat();
    project.ApplyStartValues(AppPaths::DataFolder(), AppPaths::DefaultWorkFolder());
    QString notice;
    // A failed load ends here before the options are applied; a non-fatal problem arrives in
    // notice and is only printed.
    if (!Settings::Load(project, AppPaths::SettingsFileToRead(), error, &notice)) return false;
    if (!notice.isEmpty()) std::fprintf(stderr, "quendra-cli: %s\n", qPrintable(notice));
    ApplyTo(project);
    return true;
}

bool CliOptions::LoadProject(TProject& project, const QString& path, QString* error) const {
    QStringList missing;
    QStringList ignored;
    // The options are applied inside PrepareProject, before the project file is read.
    if (!PrepareProject(project, error) || !ProjectFile::Load(project, path, error, &missing, &ignored))
        return false;
    if (!ignored.isEmpty())
        std::fprintf(stderr, "quendra-cli: %s\n",
                     qPrintable(ProjectFile::IgnoredValuesMessage(path, ignored)));
    // The loader leaves out what is gone; a batch user reads here what that was.
    if (!missing.isEmpty())
        std::fprintf(stderr, "%s\n",
                     qPrintable(CliText::tr("%n files of the project were not found and are skipped:",
                                            nullptr, int(missing.size()))));
    // Each missing file is listed, indented, under the count line.
    for (const QString& file : missing)
        std::fprintf(stderr, "  %s\n", qPrintable(file));
    return true;
}

void CliOptions::ApplyTo(TProject& project) const {
    // Only a given --pal or --ntsc changes the system. It keeps the current display aspect and
    // sets the frame rate to 25 or 30 to match.
    if (pal_) {
        project.Format = VideoFormat(*pal_ ? VideoFormat::System::Pal : VideoFormat::System::Ntsc,
                                     project.Format.DisplayAspect());
        project.FrameRate = *pal_ ? 25 : 30;
    }
    // Applied after the system, so the chosen aspect holds whichever system is in force.
    if (aspect_) project.Format = project.Format.WithAspect(*aspect_);
    // Durations go to every album the project holds at this point.
    for (TSlideLists& album : project.Albums) {
        if (photoDuration_) album.PhotoDuration = *photoDuration_;
        if (transDuration_) album.TransDuration = *transDuration_;
    }
    if (cutting_) project.Cutting = *cutting_;
    if (amplitude_) project.Amplitude = *amplitude_;
    if (backColor_) project.BackColor = *backColor_;
    if (loop_) project.AudioLoop = *loop_;
    if (workFolder_) {
        // The folder is created before it is handed to the project.
        QDir().mkpath(*workFolder_);
        project.SetWorkFolder(*workFolder_);
    }
}
