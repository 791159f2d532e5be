/*
 * Writes a run of one album's rendered frames to PNG files from the command line. RunFramesCommand
 * reads the album, first-frame and count options through RequiredInteger, then loads the project
 * and checks the album number and the range. It then pulls frames in order from a SlideFrameSource
 * built for that album and the project's look. Frames before --first are read and dropped, so the
 * source is always walked from frame 0. Each file is named by its frame number, padded with zeros
 * to six digits.
 */
#include "cli/CliCommandLine.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "render/SlideFrameSource.h"
#include <QDir>
#include <cstdio>

namespace {

// The value of a required whole-number option.
bool RequiredInteger(const CliCommandLine& commandLine, const QString& name, int* value, QString* error) {
    // Integer() can succeed without a value when the option was not given, so a missing option
    // becomes a "required" error here and the function returns false.
    std::optional<int> given;
    if (!commandLine.Integer(name, &given, error)) return false;
    if (!given) *error = CliText::tr("--%1 is required").arg(name);
    *value = given.value_or(0);
    return given.has_value();
}

} // namespace

// The encoder driver's frames K..K+C-1 of one album as PNG files, so that
// anyone can look at an effect or a cross-fade without encoding.
int RunFramesCommand(const QStringList& arguments) {
    CliCommandLine commandLine("frames PROJECT.ids --album N --first K --count C OUTDIR", 2, 2,
                               {{"album", CliText::tr("The album, counted from 1."), "N"},
                                {"first", CliText::tr("The first frame, counted from 0."), "K"},
                                {"count", CliText::tr("How many frames."), "C"}});
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    int album = 0, first = 0, count = 0;
    QString error;
    // The checks short-circuit, so the first missing or malformed option stops them and error
    // holds only its message.
    if (!RequiredInteger(commandLine, "album", &album, &error) ||
        !RequiredInteger(commandLine, "first", &first, &error) ||
        !RequiredInteger(commandLine, "count", &count, &error))
        return CliFail(error + "\n" + commandLine.UsageText());
    const QStringList paths = commandLine.Positional();
    TProject project;
    if (!commandLine.Options().LoadProject(project, paths[0], &error)) return CliFail(error);
    // The album number counts from 1, and it can only be checked once the project is loaded and
    // its album count is known.
    if (album < 1 || album > project.AlbumCount())
        return CliFail(CliText::tr("--album must be 1 to %1 for this project").arg(project.AlbumCount()));
    if (first < 0 || count < 1)
        return CliFail(CliText::tr("--first must be 0 or more and --count at least 1"));
    const QString outputFolder = QDir(paths[1]).absolutePath();
    if (!QDir().mkpath(outputFolder)) return CliFail(CliText::tr("Cannot create \"%1\"").arg(outputFolder));

    SlideFrameSource frames(
        SlideFrameSource::ForAlbum(project.Albums[album - 1], SlideFrameSource::LookOf(project)));

    QImage frame;
    qint64 index = 0;
    int written = 0;
    // The loop also stops when the source runs out, so fewer than C files can be written.
    while (written < count && frames.NextFrame(frame)) {
        // index counts every frame read. With --first 3, frames 0 to 2 are skipped and the first
        // file written is frame-000003.png, because the name uses index - 1 after the increment.
        if (index++ < first) continue;
        const QString path = QString("%1/frame-%2.png").arg(outputFolder).arg(index - 1, 6, 10, QChar('0'));
        if (!frame.save(path, "PNG")) return CliFail(CliText::tr("Cannot write \"%1\"").arg(path));
        ++written;
    }
    std::printf("%s\n", qPrintable(CliText::tr("%1 frames written to %2 (the album has %3 frames)")
                                       .arg(QString::number(written), outputFolder,
                                            QString::number(frames.FrameCount()))));
    // Since count is at least 1, writing no frame means --first lies at or past the album's end.
    // The summary line is printed before that failure.
    return written > 0 ? 0 : CliFail(CliText::tr("The album has no frame %1").arg(first));
}
