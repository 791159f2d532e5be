// The HD video pipeline at 1920x1080 (composition of the photos at the HD
// size, effects, cross-fades, BT.709 conversion, libx264 + AAC into an MP4)
// against libx264 alone on the same number of ready frames with the same
// settings, and against the ffmpeg command line's Ken Burns slideshow
// (zoompan + xfade on photos prescaled to 1080p, libx264 with the same preset
// and quality), all on the same photographs in one run; then the file's SSIM
// against the renderer's own frames.
//   bench_hd_video WORKDIR [PHOTOS [ASPECT]]   (default 4 photos, 2 + 1 seconds, 4:3)
// prints frames per second of each, the ratios and the peak resident memory
// after the pipeline.
#include "BareEncoder.h"
#include "BenchPhotos.h"
#include "core/AppPaths.h"
#include "core/ProcessMemory.h"
#include "core/VideoFormat.h"
#include "media/EncoderJob.h"
#include "production/TDovodAZI.h"
#include "render/SlideFrameSource.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <cstdio>

namespace {

const QSize kHd(1920, 1080);
constexpr int kPhotoSeconds = 2;
constexpr int kTransSeconds = 1;
constexpr int kRate = 30;
// The ready frames the bare encoder cycles through (8 MB each): consecutive
// frames of the first photo, from the middle of its cross-fade on, so that the
// encoder sees picture content like the album's (not the blank lead-in).
constexpr size_t kReadyFrames = 48;
constexpr qint64 kFirstReadyFrame = kRate;

long PeakResidentMegabytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong() / 1024;
    return -1;
}

double PipelineFramesPerSecond(TDovodAZI& production, const QString& folder, qint64* frames) {
    production.HdFolder = folder;
    production.HdSize = kHd;
    production.RunMode = 2;
    QElapsedTimer timer;
    timer.start();
    production.Resume();
    production.WaitUntilIdle();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const TSlideLists& album = production.Albums[0];
    *frames =
        SlideFrameSource::FrameCount(album.PhotoCount() + 2, album.PhotoDuration, album.TransDuration, kRate);
    if (!production.LastRunSucceeded()) std::fprintf(stderr, "%s\n", qPrintable(production.LastRunError()));
    return *frames / seconds;
}

// libx264 alone: the same number of frames, cycled from frames of the album
// rendered beforehand (see kReadyFrames), with the album's music, into the same MP4 format.
double BareEncoderFramesPerSecond(TDovodAZI& production, qint64 frames, const QString& output) {
    std::vector<QImage> ready;
    SlideFrameSource source(
        SlideFrameSource::ForAlbum(production.Albums[0], SlideFrameSource::ScaledLookOf(production, kHd)));
    QImage frame;
    for (qint64 index = 0; ready.size() < kReadyFrames && source.NextFrame(frame); ++index)
        if (index >= kFirstReadyFrame) ready.push_back(frame.copy());
    return BareEncoderRun(ready, frames, production.Albums[0].Musics, output,
                          EncoderFormat::Hd(kHd, VideoFormat()));
}

// The renderer alone: every frame of the album at the HD size, not encoded.
double RenderFramesPerSecond(TDovodAZI& production) {
    SlideFrameSource source(
        SlideFrameSource::ForAlbum(production.Albums[0], SlideFrameSource::ScaledLookOf(production, kHd)));
    QElapsedTimer timer;
    timer.start();
    QImage frame;
    qint64 frames = 0;
    while (source.NextFrame(frame))
        ++frames;
    return frames / (timer.nsecsElapsed() / 1e9);
}

// SSIM (luma) of the HD file against the renderer's own frames: the album
// is rendered again at the HD size, written raw, converted by ffmpeg as the
// encoder converts it (BT.709, limited range, 4:2:0) and compared with the
// file's frames by the ssim filter. -1 on failure.
double SsimAgainstRenderer(TDovodAZI& production, const QString& video, const QString& folder) {
    const QString raw = folder + "/renderer.rgb";
    {
        QFile file(raw);
        if (!file.open(QIODevice::WriteOnly)) return -1;
        SlideFrameSource source(SlideFrameSource::ForAlbum(production.Albums[0],
                                                           SlideFrameSource::ScaledLookOf(production, kHd)));
        QImage frame;
        while (source.NextFrame(frame)) {
            const QImage rgb = frame.convertToFormat(QImage::Format_RGB888);
            for (int y = 0; y < rgb.height(); ++y)
                file.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), qint64(rgb.width()) * 3);
        }
    }
    QProcess ffmpeg;
    ffmpeg.start(
        "ffmpeg",
        {"-hide_banner", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "1920x1080", "-r",
         QString::number(kRate), "-i", raw, "-i", video, "-lavfi",
         "[0:v]scale=out_color_matrix=bt709:out_range=tv,format=yuv420p[rendered];[1:v][rendered]ssim", "-f",
         "null", "-"});
    if (!ffmpeg.waitForFinished(-1)) return -1;
    // "... SSIM Y:0.99 (20.1) U:... V:... All:..."
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    const qsizetype at = log.lastIndexOf("SSIM Y:");
    QFile::remove(raw);
    return at < 0 ? -1 : log.mid(at + 7).section(' ', 0, 0).toDouble();
}

bool RunFfmpeg(const QStringList& arguments) {
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start("ffmpeg", QStringList{"-loglevel", "error", "-y"} + arguments);
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

// The ffmpeg command line's slideshow of the same photos and length: each
// photo prescaled to 1080p (not timed), zoomed by zoompan, cross-faded by
// xfade, encoded by libx264 with our preset and quality.
double FfmpegFramesPerSecond(const QStringList& photos, const QString& music, const QString& folder) {
    QStringList inputs;
    QStringList chains;
    const int clip = kPhotoSeconds + 2 * kTransSeconds;
    for (int i = 0; i < photos.size(); ++i) {
        const QString small = QString("%1/prescaled-%2.png").arg(folder).arg(i);
        if (!QFile::exists(small) &&
            !RunFfmpeg({"-i", photos[i], "-vf",
                        "scale=1920:1080:force_original_aspect_ratio=decrease,pad=1920:1080:-1:-1", small}))
            return 0;
        inputs += {"-loop", "1", "-t", QString::number(clip), "-i", small};
        chains.append(QString("[%1:v]zoompan=z='min(zoom+0.0015,1.3)':d=%2:s=1920x1080:fps=%3,setsar=1,"
                              "format=yuv420p[v%1]")
                          .arg(i)
                          .arg(clip * kRate)
                          .arg(kRate));
    }
    QString last = "v0";
    for (int i = 1; i < photos.size(); ++i) {
        chains.append(QString("[%1][v%2]xfade=transition=fade:duration=%3:offset=%4[x%2]")
                          .arg(last)
                          .arg(i)
                          .arg(kTransSeconds)
                          .arg(i * (kPhotoSeconds + kTransSeconds)));
        last = QString("x%1").arg(i);
    }
    const qint64 frames = qint64(photos.size() * (kPhotoSeconds + kTransSeconds) + kTransSeconds) * kRate;
    const QStringList arguments = inputs + QStringList{"-i",
                                                       music,
                                                       "-filter_complex",
                                                       chains.join(';'),
                                                       "-map",
                                                       "[" + last + "]",
                                                       "-map",
                                                       QString("%1:a").arg(photos.size()),
                                                       "-c:v",
                                                       "libx264",
                                                       "-preset",
                                                       "veryfast",
                                                       "-tune",
                                                       "stillimage",
                                                       "-crf",
                                                       "20",
                                                       "-profile:v",
                                                       "high",
                                                       "-pix_fmt",
                                                       "yuv420p",
                                                       "-c:a",
                                                       "aac",
                                                       "-b:a",
                                                       "192k",
                                                       "-movflags",
                                                       "+faststart",
                                                       "-shortest",
                                                       folder + "/ffmpeg.mp4"};
    QElapsedTimer timer;
    timer.start();
    if (!RunFfmpeg(arguments)) return 0;
    return frames / (timer.nsecsElapsed() / 1e9);
}

} // namespace

int main(int argc, char** argv) {
    ProcessMemory::ReturnLargeBlocksToTheSystem(); // as the programs run
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_hd_video WORKDIR [PHOTOS [4:3|16:9]]\n");
        return 2;
    }
    const QString folder = argv[1];
    const int count = argc > 2 ? QString(argv[2]).toInt() : 4;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + "/hd");
    // Photographs of three kinds: the menu photo's views, fractals, textured skies.
    const QStringList all = Photos();
    QStringList photos;
    for (int i = 0; i < count; ++i)
        photos.append(all[(i * 67) % all.size()]);

    TDovodAZI production;
    production.ApplyStartValues(AppPaths::DataFolder(), folder);
    production.FrameRate = kRate;
    VideoFormat::Aspect aspect = VideoFormat::Aspect::Standard;
    if (argc > 3 && !VideoFormat::ParseAspect(argv[3], &aspect)) {
        std::fprintf(stderr, "the aspect is 4:3 or 16:9\n");
        return 2;
    }
    production.Format = VideoFormat(VideoFormat::System::Ntsc, aspect);
    TSlideLists& album = production.Albums[0];
    for (int i = 0; i < photos.size(); ++i)
        album.AddPhoto(photos[i], 9 + i % 12);
    production.SetDurations(kPhotoSeconds, kTransSeconds);
    const QString music = album.Musics.value(0);

    qint64 frames = 0;
    const double pipeline = PipelineFramesPerSecond(production, folder + "/hd", &frames);
    const long peak = PeakResidentMegabytes();
    const double bare = BareEncoderFramesPerSecond(production, frames, folder + "/bare.mp4");
    const double ffmpeg = FfmpegFramesPerSecond(photos, music, folder);
    const double render = RenderFramesPerSecond(production);
    const QStringList made = QDir(folder + "/hd").entryList({"*.mp4"});
    const double ssim =
        made.isEmpty() ? -1 : SsimAgainstRenderer(production, folder + "/hd/" + made.front(), folder);
    std::printf("photos %d, frames %lld at 1920x1080, %s project\n", count, frames,
                qPrintable(production.Format.AspectName()));
    std::printf("HD pipeline %.2f fps (peak resident %ld MB)\nbare libx264 %.2f fps\nffmpeg zoompan + xfade "
                "%.2f fps\n",
                pipeline, peak, bare, ffmpeg);
    std::printf("renderer alone (one thread, no encoding) %.2f fps\n", render);
    std::printf("pipeline / bare encoder %.3f\npipeline / ffmpeg %.2f\n", pipeline / bare, pipeline / ffmpeg);
    std::printf("real time: %.2f of %d frames per second\nSSIM (luma) of the file against the renderer's "
                "frames %.4f\n",
                pipeline / kRate, kRate, ssim);
    return 0;
}
