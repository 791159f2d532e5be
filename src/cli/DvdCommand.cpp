#include "cli/CliCommandLine.h"
#include "cli/CliCommands.h"
#include "cli/CliProduction.h"
#include "production/DiscPlanner.h"
#include "production/DvdStages.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

// Takes back what a run that did not succeed made: the DVD folder (only
// emptied when it existed before) and the image, unless that was there before.
void RemoveHalfMadeDvd(const QString& dvdFolder, bool folderExisted, const QString& image,
                       bool imageExisted) {
    DvdStages::DeleteFolder(dvdFolder);
    if (folderExisted) QDir().mkpath(dvdFolder);
    if (!imageExisted) QFile::remove(image);
}

} // namespace

int RunDvdCommand(const QStringList& arguments) {
    CliCommandLine commandLine("dvd PROJECT.ids OUTDIR [--iso]", 2, 2,
                               {{"iso", "Also make the disc image OUTDIR.iso."}});
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    const QStringList paths = commandLine.Positional();
    const bool makeIso = commandLine.IsSet("iso");
    CliProduction run;
    TDovodAZI& production = run.Production();
    QString error;
    if (!run.Load(commandLine.Options(), paths[0], &error)) return CliFail(error);
    // Nothing is made for a project that does not fit the disc.
    const DiscPlan plan = DiscPlanner::Plan(production);
    if (!plan.Fits()) return CliFail(plan.RefusalMessage());
    if (plan.Lowered())
        std::printf("Video bitrate lowered to %d kbit/s so that the disc fits (%s)\n",
                    plan.VideoBitRate() / 1000, qPrintable(plan.SizeText()));

    const QString dvdFolder = QDir::cleanPath(QDir(paths[1]).absolutePath());
    const QDir existing(dvdFolder);
    if (QFileInfo(dvdFolder).exists() && (!QFileInfo(dvdFolder).isDir() || !existing.isEmpty()))
        return CliFail(QString("The DVD folder \"%1\" must not exist or must be empty").arg(dvdFolder));
    if (makeIso && QFileInfo(dvdFolder + ".iso").exists())
        return CliFail(dvdFolder + ".iso already exists; it is not overwritten");
    const bool folderExisted = QFileInfo(dvdFolder).isDir();
    if (!QDir().mkpath(dvdFolder))
        return CliFail(QString("Cannot create the DVD folder \"%1\"").arg(dvdFolder));
    if (!QDir().mkpath(production.WorkFolder))
        return CliFail(QString("Cannot create the work folder \"%1\"").arg(production.WorkFolder));

    production.RunMode = 0;
    production.VideoBitRate = plan.VideoBitRate();
    production.MakeISO = makeIso;
    production.DVDFolder = dvdFolder;
    production.ISOFile = dvdFolder + ".iso";
    const bool imageExisted = !makeIso || QFileInfo::exists(production.ISOFile);
    const int status = run.RunWithProgress();
    if (status != 0) {
        RemoveHalfMadeDvd(dvdFolder, folderExisted, production.ISOFile, imageExisted);
        return status;
    }
    std::printf("DVD folder: %s\n", qPrintable(dvdFolder));
    if (makeIso) std::printf("ISO image: %s\n", qPrintable(production.ISOFile));
    return 0;
}
