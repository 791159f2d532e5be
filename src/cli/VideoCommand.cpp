/*
 * Implements the video command. It validates the optional --size, loads the project into a
 * CliProduction, and prepares the output folder against the existing HD album files. It then sets
 * the HD folder and size, runs production in mode 2, and on success prints each album's HD file
 * path.
 */
#include "cli/CliCommandLine.h"
#include "cli/CliCommands.h"
#include "cli/CliProduction.h"
#include "cli/CliText.h"
#include "media/EncoderFormat.h"
#include <QDir>
#include <cstdio>

int RunVideoCommand(const QStringList& arguments) {
    CliCommandLine commandLine(
        "video PROJECT.ids OUTDIR [--size 1920x1080|1280x720]", 2, 2,
        {{"size", CliText::tr("Picture size: 1920x1080 (the default) or 1280x720."), "WxH"}});
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    QSize size = EncoderFormat::DefaultHdSize();
    if (commandLine.IsSet("size")) {
        size = EncoderFormat::ParseHdSize(commandLine.Value("size"));
        // An unaccepted value is detected only through the invalid QSize that ParseHdSize returns.
        if (!size.isValid())
            return CliFail(
                CliText::tr("--size: \"%1\" is not 1920x1080 or 1280x720").arg(commandLine.Value("size")));
    }
    const QStringList paths = commandLine.Positional();
    CliProduction run;
    TDovodAZI& production = run.Production();
    QString error;
    if (!run.Load(commandLine.Options(), paths[0], &error)) return CliFail(error);
    const QString outputFolder = QDir(paths[1]).absolutePath();
    if (!run.PrepareOutputFolder(outputFolder, production.ExistingHdAlbumFiles(outputFolder), &error))
        return CliFail(error);
    production.HdFolder = outputFolder;
    production.HdSize = size;
    production.RunMode = 2;
    const int status = run.RunWithProgress();
    if (status != 0) {
        // The run has removed its own files; a folder made for it goes too.
        run.RemoveOutputFolderIfMade();
        return status;
    }
    // The printed paths are built by TProject::HdAlbumFile from the album index, starting at 0.
    for (int i = 0; i < production.AlbumCount(); ++i)
        std::printf("%s\n", qPrintable(TProject::HdAlbumFile(outputFolder, i)));
    return 0;
}
