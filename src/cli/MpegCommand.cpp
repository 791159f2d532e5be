/*
 * Implements the mpeg command. It loads a project into a CliProduction, prepares the output
 * folder, runs production in mode 1 with progress, and on success prints each album's output file.
 * Before the run it records the modification time of every album output file. After a failed run
 * it removes each file whose time changed, and it removes the output folder too if the run made
 * it.
 */
#include "cli/CliCommandLine.h"
#include "cli/CliCommands.h"
#include "cli/CliProduction.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstdio>

namespace {

// When each album file was last written (invalid when absent).
QMap<QString, QDateTime> AlbumFileTimes(const TDovodAZI& production) {
    // Keyed by output path. A file that does not exist gets an invalid QDateTime, so a file the
    // run creates later compares unequal and counts as written.
    QMap<QString, QDateTime> times;
    for (int i = 0; i < production.AlbumCount(); ++i)
        times[production.Albums[i].OutputFile] = QFileInfo(production.Albums[i].OutputFile).lastModified();
    return times;
}

// Removes the album files a run that did not succeed has written: they are
// half made. A file the run did not reach stays.
void RemoveHalfMadeAlbums(const QMap<QString, QDateTime>& timesBefore) {
    // Any change of time marks a file as written by this run, including a file that was absent
    // before.
    for (auto file = timesBefore.begin(); file != timesBefore.end(); ++file)
        if (QFileInfo(file.key()).lastModified() != file.value()) QFile::remove(file.key());
}

} // namespace

int RunMpegCommand(const QStringList& arguments) {
    CliCommandLine commandLine("mpeg PROJECT.ids OUTDIR", 2, 2);
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    const QStringList paths = commandLine.Positional();
    CliProduction run;
    TDovodAZI& production = run.Production();
    QString error;
    if (!run.Load(commandLine.Options(), paths[0], &error)) return CliFail(error);
    const QString outputFolder = QDir(paths[1]).absolutePath();
    if (!run.PrepareOutputFolder(outputFolder, production.ExistingAlbumFiles(outputFolder), &error))
        return CliFail(error);
    production.SetWorkFolder(outputFolder);
    production.RunMode = 1;
    // The times are taken just before the run, so only the run's own writes change them.
    const QMap<QString, QDateTime> timesBefore = AlbumFileTimes(production);
    const int status = run.RunWithProgress();
    if (status != 0) {
        RemoveHalfMadeAlbums(timesBefore);
        run.RemoveOutputFolderIfMade();
        return status;
    }
    for (int i = 0; i < production.AlbumCount(); ++i)
        std::printf("%s\n", qPrintable(production.Albums[i].OutputFile));
    return 0;
}
