#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "cli/CliProduction.h"
#include "cli/CliProgress.h"
#include "production/TDovodAZI.h"
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int RunDvdCommand(const QStringList& arguments) {
    QStringList rest = arguments;
    CliOptions options;
    QString error;
    if (!options.Parse(rest, &error)) return CliFail(error);
    const bool makeIso = rest.removeAll("--iso") > 0;
    if (rest.size() != 2) return CliFail("usage: dvd PROJECT.ids OUTDIR [--iso]");
    TDovodAZI production;
    if (!CliProduction::Load(production, options, rest[0], &error)) return CliFail(error);

    const QString dvdFolder = QDir::cleanPath(QDir(rest[1]).absolutePath());
    const QDir existing(dvdFolder);
    if (QFileInfo(dvdFolder).exists() && (!QFileInfo(dvdFolder).isDir() || !existing.isEmpty()))
        return CliFail(QString("The DVD folder \"%1\" must not exist or must be empty").arg(dvdFolder));
    if (makeIso && QFileInfo(dvdFolder + ".iso").exists())
        return CliFail(dvdFolder + ".iso already exists; it is not overwritten");
    if (!QDir().mkpath(dvdFolder))
        return CliFail(QString("Cannot create the DVD folder \"%1\"").arg(dvdFolder));
    if (!QDir().mkpath(production.WorkFolder))
        return CliFail(QString("Cannot create the work folder \"%1\"").arg(production.WorkFolder));

    production.RunMode = 0;
    production.MakeISO = makeIso;
    production.DVDFolder = dvdFolder;
    production.ISOFile = dvdFolder + ".iso";
    CliProgress progress;
    production.OnMenuProgress = [&](TDovodAZI&, int percent) { progress.Report("Menu", percent); };
    production.OnAlbumProgress = [&](TDovodAZI&, int album, int percent) {
        progress.Report(QString("Album %1").arg(album + 1), percent);
    };
    production.OnFolderProgress = [&](TDovodAZI&, int percent) { progress.Report("DVD folder", percent); };
    CliProduction::Run(production);
    progress.Finish();
    if (!production.LastRunSucceeded()) return CliFail(production.LastRunError());
    std::printf("DVD folder: %s\n", qPrintable(dvdFolder));
    if (makeIso) std::printf("ISO image: %s\n", qPrintable(production.ISOFile));
    return 0;
}
