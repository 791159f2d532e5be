// Photo grid thumbnails (50 x 50) of 200 JPEGs of 12 megapixels through the
// thumbnail service, with an empty cache (cold) and with the cache a first
// pass left (warm, as when a project is opened again), against one core
// decoding the same files at 1/8 with TurboJPEG, in turns in the same run so
// that a shared machine's changing load hits all three alike. The counters
// give the three times and the two ratios, in wall time and in CPU time.
#include "BenchPhotos.h"
#include "GuiBenchmarkMain.h"
#include "render/ThumbnailService.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <memory>
#include <turbojpeg.h>

namespace {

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
    if (photos.size() != kBenchPhotoCount || !DecodeAllAtEighth(photos)) {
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
        complete = complete && made == 2 * kBenchPhotoCount;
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
