#include "burn/DebugLog.h"
#include "burn/TCDDVDBurner.h"
#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "workflow/ExportChecks.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

const char kUsage[] = "usage: burn (FOLDER|IMAGE) [--drive N|--device DEV]";

struct BurnArguments {
    QString source;
    QString device;
    int drive = -1;
};

bool ParseBurnArguments(QStringList rest, BurnArguments& parsed, QString* error) {
    for (int i = 0; i < rest.size(); ++i) {
        const QString argument = rest[i];
        if (argument != "--drive" && argument != "--device") continue;
        if (i + 1 >= rest.size()) {
            *error = argument + " needs a value";
            return false;
        }
        const QString value = rest.takeAt(i + 1);
        rest.removeAt(i--);
        bool isNumber = true;
        if (argument == "--device")
            parsed.device = value;
        else
            parsed.drive = value.toInt(&isNumber);
        if (!isNumber || (argument == "--drive" && parsed.drive < 0)) {
            *error = "--drive needs a drive number as \"drives\" lists them";
            return false;
        }
    }
    if (rest.size() != 1 || (parsed.drive >= 0 && !parsed.device.isEmpty())) {
        *error = kUsage;
        return false;
    }
    parsed.source = rest[0];
    return true;
}

bool SelectDrive(TCDDVDBurner& burner, const BurnArguments& parsed, QString* error) {
    if (!parsed.device.isEmpty()) {
        burner.SetDevices({parsed.device});
        burner.SetDriver(0);
        return true;
    }
    const QStringList names = ScanDriveNames(burner);
    const int drive = std::max(parsed.drive, 0);
    if (names.isEmpty())
        *error = "Can't find DVD Drive.";
    else if (drive >= names.size())
        *error = QString("there is no drive %1; \"drives\" lists them").arg(drive);
    else
        burner.SetDriver(drive);
    return error->isEmpty();
}

} // namespace

int RunBurnCommand(const QStringList& arguments) {
    QStringList rest = arguments;
    CliOptions options;
    QString error;
    if (!options.Parse(rest, &error)) return CliFail(error);
    BurnArguments parsed;
    if (!ParseBurnArguments(rest, parsed, &error)) return CliFail(error);

    const QFileInfo source(parsed.source);
    if (!source.exists()) return CliFail(parsed.source + " does not exist");
    const bool isFolder = source.isDir();
    if (isFolder && !QDir(source.filePath()).exists("VIDEO_TS"))
        return CliFail(parsed.source + " holds no VIDEO_TS folder");
    // The folder's image is made beside it and removed after the burn.
    const QString image = isFolder ? QDir::cleanPath(source.absoluteFilePath()) + ".iso" : source.filePath();
    if (isFolder && QFileInfo::exists(image))
        return CliFail(image + " already exists; it is not overwritten");

    DebugLog::Delete();
    TCDDVDBurner burner;
    if (!SelectDrive(burner, parsed, &error)) return CliFail(error);
    const QString problem = DiscProblem(burner.GetDiscType());
    if (!problem.isEmpty()) return CliFail(problem);

    QString verdict;
    burner.OnGetBurnDone = [&](TCMD&, const QStringList& textList) { verdict = textList.value(0); };
    std::fprintf(stderr, "Burning %s to %s ...\n", qPrintable(parsed.source),
                 qPrintable(burner.Devices().value(burner.Driver())));
    const bool started = isFolder ? burner.BurnFolder(source.filePath(), image) : burner.BurnISO(image);
    if (started) burner.WaitForBackground();
    if (isFolder) QFile::remove(image);
    if (!started) return CliFail("the burner is busy");
    if (verdict != "Done.") return CliFail(verdict + " " + burner.LastBurnFailure());
    std::printf("%s\n", qPrintable(verdict));
    return 0;
}
