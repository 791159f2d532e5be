// Photo grid thumbnails (50 x 50) of 200 JPEGs of 12 megapixels through the
// thumbnail service, with an empty cache (cold) and with the cache a first
// pass left (warm, as when a project is opened again), against one core
// decoding the same files at 1/8 with TurboJPEG, in turns in the same run so
// that a shared machine's changing load hits all three alike. The counters
// give the three times and the two ratios, in wall time and in CPU time.
//
// The photos are made once with the ffmpeg command line (variations of the
// menu background photo, Mandelbrot views, soft gradients with texture, all
// with film grain) and kept in the temporary folder for later runs.
#include "GuiBenchmarkMain.h"
#include "core/AppPaths.h"
#include "render/ThumbnailService.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <memory>
#include <turbojpeg.h>

namespace {

constexpr int kPhotoCount = 200;

struct PhotoSource {
    QString prefix;
    int count;
    QStringList arguments; // ffmpeg input and filters, before the output options
};

QList<PhotoSource> PhotoSources() {
    const QString grain = "noise=alls=7:allf=t";
    const QString menuPhoto = AppPaths::DataFolder() + "/MenuBack/01.jpg";
    return {
        {"photo",
         80,
         {"-loop", "1", "-framerate", "1", "-i", menuPhoto, "-vf",
          "crop=w=iw*0.75:h=ih*0.75:x=(iw-ow)*abs(sin(t*0.9)):y=(ih-oh)*abs(cos(t*0.7)),"
          "scale=4000:3000:flags=lanczos,hue=h=t*29:s=1+0.3*sin(t)," +
              grain}},
        {"mandelbrot",
         60,
         {"-f", "lavfi", "-i", "mandelbrot=size=1000x750:rate=1:maxiter=400:start_scale=2.5:end_scale=0.3",
          "-vf", "scale=4000:3000:flags=lanczos,hue=h=t*11," + grain}},
        {"sky",
         60,
         {"-f", "lavfi", "-i", "gradients=size=4000x3000:rate=1:n=3:speed=0.1", "-f", "lavfi", "-i",
          "cellauto=size=1000x750:rate=1:rule=110", "-filter_complex",
          "[1]scale=4000:3000:flags=neighbor,format=rgb24[c];[0]format=rgb24[g];"
          "[g][c]blend=all_mode=softlight:all_opacity=0.35," +
              grain}},
    };
}

// The photos, made on the first run.
QStringList Photos() {
    const QDir folder(QDir::tempPath() + "/quendra-bench-thumbnails");
    folder.mkpath(".");
    QStringList photos;
    for (const PhotoSource& source : PhotoSources()) {
        QStringList made;
        for (int i = 1; i <= source.count; ++i)
            made.append(folder.filePath(QString("%1-%2.jpg").arg(source.prefix).arg(i, 3, 10, QChar('0'))));
        if (!QFile::exists(made.last())) {
            QProcess ffmpeg;
            ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            ffmpeg.start("ffmpeg", QStringList{"-loglevel", "error", "-y"} + source.arguments +
                                       QStringList{"-frames:v", QString::number(source.count), "-q:v", "2",
                                                   folder.filePath(source.prefix + "-%03d.jpg")});
            ffmpeg.waitForFinished(-1);
        }
        photos += made;
    }
    return photos;
}

struct Cost {
    double seconds = 0;    // wall clock
    double cpuSeconds = 0; // all threads of the process
    Cost& operator+=(const Cost& other) {
        seconds += other.seconds;
        cpuSeconds += other.cpuSeconds;
        return *this;
    }
};

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

Cost Measure(const std::function<void()>& work) {
    QElapsedTimer timer;
    const double cpuBefore = ProcessCpuSeconds();
    timer.start();
    work();
    return {timer.nsecsElapsed() / 1e9, ProcessCpuSeconds() - cpuBefore};
}

struct TurboJpegFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};

// One core: read each file and decode it at 1/8.
bool DecodeAllAtEighth(const QStringList& photos) {
    std::unique_ptr<void, TurboJpegFree> handle(tjInitDecompress());
    const tjscalingfactor eighth{1, 8};
    for (const QString& path : photos) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = file.readAll();
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        int width = 0, height = 0, subsampling = 0, colorspace = 0;
        if (tjDecompressHeader3(handle.get(), data, bytes.size(), &width, &height, &subsampling,
                                &colorspace) != 0)
            return false;
        QImage picture(TJSCALED(width, eighth), TJSCALED(height, eighth), QImage::Format_RGB32);
        if (tjDecompress2(handle.get(), data, bytes.size(), picture.bits(), picture.width(),
                          int(picture.bytesPerLine()), picture.height(), TJPF_BGRA, 0) != 0)
            return false;
    }
    return true;
}

// Every photo's grid thumbnail through a new service, as when a project is
// opened; the number of pictures delivered.
int MakeGridThumbnails(const QStringList& photos, const QString& cacheFolder) {
    std::atomic<int> delivered{0};
    ThumbnailService service(
        [&](ThumbnailService::RequestId, const QImage& picture) {
            if (!picture.isNull()) ++delivered;
        },
        cacheFolder);
    for (const QString& path : photos)
        service.Request(path, ThumbnailService::kGridEntry, TAdjust());
    service.WaitForDone();
    return delivered;
}

void BM_GridThumbnails200(benchmark::State& state) {
    const QStringList photos = Photos();
    if (photos.size() != kPhotoCount || !DecodeAllAtEighth(photos)) {
        state.SkipWithError("the photos could not be made");
        return;
    }
    Cost baseline, cold, warm;
    bool complete = true;
    for (auto _ : state) {
        baseline += Measure([&] { DecodeAllAtEighth(photos); });
        const QTemporaryDir cache;
        int made = 0;
        cold += Measure([&] { made = MakeGridThumbnails(photos, cache.path()); });
        warm += Measure([&] { made += MakeGridThumbnails(photos, cache.path()); });
        complete = complete && made == 2 * kPhotoCount;
    }
    if (!complete) state.SkipWithError("some thumbnails were not made");
    using benchmark::Counter;
    state.counters["baseline_1core_eighth_ms"] = Counter(baseline.seconds * 1000, Counter::kAvgIterations);
    state.counters["cold_ms"] = Counter(cold.seconds * 1000, Counter::kAvgIterations);
    state.counters["warm_ms"] = Counter(warm.seconds * 1000, Counter::kAvgIterations);
    state.counters["cold_ratio"] = cold.seconds / baseline.seconds;
    state.counters["warm_ratio"] = warm.seconds / baseline.seconds;
    // CPU time of all threads: the work itself, whatever else runs on the
    // machine. On two free cores the cold time is about half of it.
    state.counters["cold_cpu_ratio"] = cold.cpuSeconds / baseline.cpuSeconds;
    state.counters["warm_cpu_ratio"] = warm.cpuSeconds / baseline.cpuSeconds;
    state.counters["workers"] = ThumbnailService({}).WorkerCount();
}

BENCHMARK(BM_GridThumbnails200)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
