// A whole album through the production thread (composition of the photos,
// effects, cross-fades, scaling, MPEG-2 + AC-3 encoding) against the bare
// encoder on the same number of ready frames, in the same run.
//   bench_album PROJECT.ids WORKDIR
// prints frames per second of both and their ratio.
#include "BareEncoder.h"
#include "core/AppPaths.h"
#include "core/ProcessMemory.h"
#include "core/ProjectFile.h"
#include "core/Settings.h"
#include "core/VideoFormat.h"
#include "media/EncoderJob.h"
#include "production/TDovodAZI.h"
#include "render/SlideFrameSource.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

namespace {

double AlbumFramesPerSecond(TDovodAZI& production, qint64* frames) {
    production.RunMode = 1;
    QElapsedTimer timer;
    timer.start();
    production.Resume();
    production.WaitUntilIdle();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const TSlideLists& album = production.Albums[0];
    *frames = SlideFrameSource::FrameCount(album.PhotoCount() + 2, album.PhotoDuration, album.TransDuration,
                                           production.FrameRate);
    if (!production.LastRunSucceeded()) std::fprintf(stderr, "%s\n", qPrintable(production.LastRunError()));
    // A photo left out makes the album shorter and its rate meaningless.
    for (const QString& skipped : production.LastRunSkippedPhotos())
        std::fprintf(stderr, "left out: %s\n", qPrintable(skipped));
    return *frames / seconds;
}

// The encoder alone: the same number of frames, taken from a few frames of
// the album rendered beforehand, with the album's music.
double BareEncoderFramesPerSecond(TDovodAZI& production, qint64 frames, const QString& output) {
    SlideFrameSource::Input input;
    const TSlideLists& album = production.Albums[0];
    const QStringList photos = QStringList{"0"} + album.PhotoPaths().mid(0, 4) + QStringList{"0"};
    for (int i = 0; i < photos.size(); ++i)
        input.slides.push_back({.Path = photos[i], .Effect = 9 + i});
    input.photoDuration = album.PhotoDuration;
    input.transDuration = album.TransDuration;
    input.frameSize = production.Format.FrameSize();
    std::vector<QImage> ready;
    SlideFrameSource source(input);
    QImage frame;
    while (ready.size() < 300 && source.NextFrame(frame))
        ready.push_back(frame.copy());

    return BareEncoderRun(ready, frames, album.Musics, output, EncoderFormat::Dvd(production.Format));
}

} // namespace

int main(int argc, char** argv) {
    ProcessMemory::ReturnLargeBlocksToTheSystem(); // as the programs run
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_album PROJECT.ids WORKDIR\n");
        return 2;
    }
    TDovodAZI production;
    QString error;
    production.ApplyStartValues(AppPaths::DataFolder(), argv[2]);
    if (!ProjectFile::Load(production, argv[1], &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    production.SetWorkFolder(argv[2]);
    qint64 frames = 0;
    const double album = AlbumFramesPerSecond(production, &frames);
    const double bare = BareEncoderFramesPerSecond(production, frames, QString(argv[2]) + "/bare.mpg");
    std::printf("frames %lld\nalbum pipeline %.1f fps\nbare encoder %.1f fps\nratio %.3f\n", frames, album,
                bare, album / bare);
    return 0;
}
