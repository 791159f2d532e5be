#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "cli/CliProduction.h"
#include "cli/CliProgress.h"
#include "production/TDovodAZI.h"
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int RunMpegCommand(const QStringList& arguments) {
    QStringList rest = arguments;
    CliOptions options;
    QString error;
    if (!options.Parse(rest, &error)) return CliFail(error);
    if (rest.size() != 2) return CliFail("usage: mpeg PROJECT.ids OUTDIR");
    TDovodAZI production;
    if (!CliProduction::Load(production, options, rest[0], &error)) return CliFail(error);
    const QString outputFolder = QDir(rest[1]).absolutePath();
    if (!QDir().mkpath(outputFolder))
        return CliFail(QString("Cannot create the output folder \"%1\"").arg(outputFolder));
    production.SetWorkFolder(outputFolder);

    CliProgress progress;
    production.OnAlbumProgress = [&](TDovodAZI&, int album, int percent) {
        progress.Report(QString("Album %1").arg(album + 1), percent);
    };
    production.RunMode = 1;
    CliProduction::Run(production);
    progress.Finish();
    if (!production.LastRunSucceeded()) return CliFail(production.LastRunError());
    for (int i = 0; i < production.AlbumCount(); ++i)
        std::printf("%s\n", qPrintable(production.Albums[i].OutputFile));
    return 0;
}
