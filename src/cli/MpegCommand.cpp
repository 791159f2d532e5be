#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "cli/CliProgress.h"
#include "core/ProjectFile.h"
#include "production/TDovodAZI.h"
#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstdio>

namespace {

TDovodAZI* runningProduction = nullptr;

void CancelOnSignal(int) {
    if (runningProduction) runningProduction->Cancelled = true;
}

} // namespace

int RunMpegCommand(const QStringList& arguments) {
    QStringList rest = arguments;
    CliOptions options;
    QString error;
    if (!options.Parse(rest, &error)) return CliFail(error);
    if (rest.size() != 2) return CliFail("usage: mpeg PROJECT.ids OUTDIR");
    TDovodAZI production;
    if (!options.PrepareProject(production, &error)) return CliFail(error);
    if (!ProjectFile::Load(production, rest[0], &error)) return CliFail(error);
    if (production.AlbumCount() == 0)
        return CliFail(QString("\"%1\" holds no album with photos").arg(rest[0]));
    const QString outputFolder = QDir(rest[1]).absolutePath();
    if (!QDir().mkpath(outputFolder))
        return CliFail(QString("Cannot create the output folder \"%1\"").arg(outputFolder));
    production.SetWorkFolder(outputFolder);

    CliProgress progress;
    production.OnAlbumProgress = [&](TDovodAZI&, int album, int percent) {
        progress.Report(QString("Album %1").arg(album + 1), percent);
    };
    production.RunMode = 1;
    runningProduction = &production;
    std::signal(SIGINT, CancelOnSignal);
    std::signal(SIGTERM, CancelOnSignal);
    production.Resume();
    production.WaitUntilIdle();
    runningProduction = nullptr;
    progress.Finish();
    if (!production.LastRunSucceeded()) return CliFail(production.LastRunError());
    for (int i = 0; i < production.AlbumCount(); ++i)
        std::printf("%s\n", qPrintable(production.Albums[i].OutputFile));
    return 0;
}
