#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "core/IntegerText.h"
#include "core/ProjectFile.h"
#include "core/VideoFormat.h"
#include "render/SlideFrameSource.h"
#include <QDir>
#include <cstdio>

namespace {

bool TakeIntegerOption(QStringList& arguments, const QString& name, int* value, QString* error) {
    const qsizetype at = arguments.indexOf(name);
    if (at < 0) {
        *error = name + " is required";
        return false;
    }
    if (at + 1 >= arguments.size() || !IntegerText::TryParse(arguments[at + 1], value)) {
        *error = name + " needs a whole number";
        return false;
    }
    arguments.remove(at, 2);
    return true;
}

} // namespace

// The encoder driver's frames K..K+C-1 of one album as PNG files, so that
// anyone can look at an effect or a cross-fade without encoding.
int RunFramesCommand(const QStringList& arguments) {
    QStringList rest = arguments;
    CliOptions options;
    QString error;
    if (!options.Parse(rest, &error)) return CliFail(error);
    int album = 0, first = 0, count = 0;
    if (!TakeIntegerOption(rest, "--album", &album, &error) ||
        !TakeIntegerOption(rest, "--first", &first, &error) ||
        !TakeIntegerOption(rest, "--count", &count, &error))
        return CliFail(error + "\nusage: frames PROJECT.ids --album N --first K --count C OUTDIR");
    if (rest.size() != 2) return CliFail("usage: frames PROJECT.ids --album N --first K --count C OUTDIR");
    TProject project;
    if (!options.PrepareProject(project, &error)) return CliFail(error);
    if (!ProjectFile::Load(project, rest[0], &error)) return CliFail(error);
    if (album < 1 || album > project.AlbumCount())
        return CliFail(QString("--album must be 1 to %1 for this project").arg(project.AlbumCount()));
    if (first < 0 || count < 1) return CliFail("--first must be 0 or more and --count at least 1");
    const QString outputFolder = QDir(rest[1]).absolutePath();
    if (!QDir().mkpath(outputFolder)) return CliFail(QString("Cannot create \"%1\"").arg(outputFolder));

    const TSlideLists& source = project.Albums[album - 1];
    SlideFrameSource::Input input;
    const SlideFrameSource::Slides slides = SlideFrameSource::FramedWithBlanks(source);
    input.photos = slides.photos;
    input.transitions = slides.transitions;
    input.adjusts = slides.adjusts;
    input.backColor = project.BackColor;
    input.photoDuration = source.PhotoDuration;
    input.transDuration = source.TransDuration;
    input.frameRate = project.FrameRate;
    input.frameSize = QSize(VideoFormat::FrameWidth(), VideoFormat::FrameHeight());
    input.cutting = project.Cutting;
    input.amplitude = project.Amplitude;
    SlideFrameSource frames(input);

    QImage frame;
    qint64 index = 0;
    int written = 0;
    while (written < count && frames.NextFrame(frame)) {
        if (index++ < first) continue;
        const QString path = QString("%1/frame-%2.png").arg(outputFolder).arg(index - 1, 6, 10, QChar('0'));
        if (!frame.save(path, "PNG")) return CliFail(QString("Cannot write \"%1\"").arg(path));
        ++written;
    }
    std::printf("%d frames written to %s (the album has %lld frames)\n", written, qPrintable(outputFolder),
                frames.FrameCount());
    return written > 0 ? 0 : CliFail(QString("The album has no frame %1").arg(first));
}
