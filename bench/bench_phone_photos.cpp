// Photos as phones write them, made once from the menu background photo with
// the ffmpeg command line (12 megapixels, 4032 x 3024, film grain), then
// kept in the temporary folder:
// - a portrait photo composed to a DVD slide, stored upright against stored
//   landscape with the EXIF orientation 6, in turns (the tag must cost
//   nothing measurable on the JPEG path);
// - 100 HEIC photos (4 pictures encoded once by heif-enc, 25 names each) to
//   grid thumbnails through the thumbnail service with a cold and a warm
//   cache, against libheif's own heif-convert decoding the same files to
//   full size, two at a time, in turns in the same run.
#include "BenchPhotos.h"
#include "GuiBenchmarkMain.h"
#include "core/TAdjust.h"
#include "render/SlideComposer.h"
#include "render/ThumbnailService.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPictureCount = 4;
constexpr int kHeicFileCount = 100;

bool Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QString Named(const QString& name) {
    return QDir(BenchPhotoFolder()).filePath(name);
}

// Landscape phone photos, the first of them also as an upright portrait and
// as the same portrait stored landscape with its orientation tag.
QStringList PhoneJpegs() {
    QDir().mkpath(BenchPhotoFolder());
    QStringList photos;
    for (int i = 1; i <= kPictureCount; ++i)
        photos.append(Named(QString("phone-%1.jpg").arg(i)));
    if (!QFile::exists(photos.last())) {
        const QString menuPhoto = AppPaths::DataFolder() + "/MenuBack/01.jpg";
        Run("ffmpeg", {"-loglevel", "error", "-y", "-loop", "1", "-framerate", "1", "-i", menuPhoto, "-vf",
                       "crop=w=iw*0.75:h=ih*0.75:x=(iw-ow)*abs(sin(t*0.9)):y=(ih-oh)*abs(cos(t*0.7)),"
                       "scale=4032:3024:flags=lanczos,hue=h=t*29:s=1+0.3*sin(t),noise=alls=7:allf=t",
                       "-frames:v", QString::number(kPictureCount), "-q:v", "2", Named("phone-%d.jpg")});
    }
    if (!QFile::exists(Named("portrait-tagged.jpg"))) {
        Run("ffmpeg", {"-loglevel", "error", "-y", "-i", photos.first(), "-vf", "transpose=1", "-q:v", "2",
                       Named("portrait-upright.jpg")});
        QFile::copy(photos.first(), Named("portrait-tagged.jpg"));
        Run("exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=6", Named("portrait-tagged.jpg")});
    }
    return photos;
}

// kHeicFileCount names over the HEIC encodings of the phone photos.
QStringList HeicPhotos() {
    const QStringList jpegs = PhoneJpegs();
    QStringList files;
    for (int i = 0; i < kHeicFileCount; ++i) {
        const QString encoded = Named(QString("phone-%1.heic").arg(i % kPictureCount + 1));
        if (!QFile::exists(encoded) &&
            !Run("heif-enc", {"-q", "60", jpegs[i % kPictureCount], "-o", encoded}))
            return {};
        const QString file = Named(QString("phone-copy-%1.heic").arg(i, 3, 10, QChar('0')));
        if (!QFile::exists(file)) QFile::copy(encoded, file);
        files.append(file);
    }
    return files;
}

double ComposeSeconds(const QString& path, QImage& slide) {
    QElapsedTimer timer;
    timer.start();
    const bool composed = ComposeSlide(path, slide, 0, 20, TAdjust(), 480, 640);
    return composed ? timer.nsecsElapsed() / 1e9 : -1;
}

// The two forms in turns, so a shared machine's changing load hits both alike.
void BM_ComposePhonePortrait(benchmark::State& state) {
    PhoneJpegs();
    const QString upright = Named("portrait-upright.jpg"), tagged = Named("portrait-tagged.jpg");
    double uprightSeconds = 0, taggedSeconds = 0;
    QImage slide;
    for (auto _ : state) {
        const double first = ComposeSeconds(upright, slide), second = ComposeSeconds(tagged, slide);
        if (first < 0 || second < 0) {
            state.SkipWithError("the portrait photo could not be composed");
            return;
        }
        uprightSeconds += first;
        taggedSeconds += second;
    }
    using benchmark::Counter;
    state.counters["upright_ms"] = Counter(uprightSeconds * 1000, Counter::kAvgIterations);
    state.counters["tagged_ms"] = Counter(taggedSeconds * 1000, Counter::kAvgIterations);
    state.counters["tagged_ratio"] = taggedSeconds / uprightSeconds;
}

// Both cores: heif-convert on two files at a time, as many processes as the
// thumbnail service has workers.
double HeifConvertSeconds(const QStringList& files, const QString& outputFolder) {
    QElapsedTimer timer;
    timer.start();
    for (qsizetype i = 0; i < files.size(); i += 2) {
        QProcess first, second;
        first.start("heif-convert", {files[i], outputFolder + "/a.jpg"});
        if (i + 1 < files.size()) second.start("heif-convert", {files[i + 1], outputFolder + "/b.jpg"});
        first.waitForFinished(-1);
        second.waitForFinished(-1);
    }
    return timer.nsecsElapsed() / 1e9;
}

double ThumbnailSeconds(const QStringList& files, const QString& cacheFolder, int& delivered) {
    std::atomic<int> made{0};
    QElapsedTimer timer;
    timer.start();
    {
        ThumbnailService service(
            [&](ThumbnailService::RequestId, const QImage& picture) {
                if (!picture.isNull()) ++made;
            },
            cacheFolder);
        for (const QString& path : files)
            service.Request(path, ThumbnailService::kGridEntry, TAdjust());
        service.WaitForDone();
    }
    delivered += made;
    return timer.nsecsElapsed() / 1e9;
}

void BM_HeicThumbnails100(benchmark::State& state) {
    const QStringList files = HeicPhotos();
    if (files.size() != kHeicFileCount) {
        state.SkipWithError("the HEIC photos could not be made (heif-enc)");
        return;
    }
    double reference = 0, cold = 0, warm = 0;
    int delivered = 0;
    for (auto _ : state) {
        const QTemporaryDir output, cache;
        reference += HeifConvertSeconds(files, output.path());
        cold += ThumbnailSeconds(files, cache.path(), delivered);
        warm += ThumbnailSeconds(files, cache.path(), delivered);
    }
    if (delivered != 2 * kHeicFileCount * int(state.iterations())) state.SkipWithError("thumbnails missing");
    using benchmark::Counter;
    state.counters["heif_convert_2procs_ms"] = Counter(reference * 1000, Counter::kAvgIterations);
    state.counters["cold_ms"] = Counter(cold * 1000, Counter::kAvgIterations);
    state.counters["warm_ms"] = Counter(warm * 1000, Counter::kAvgIterations);
    state.counters["cold_ratio"] = cold / reference;
}

BENCHMARK(BM_ComposePhonePortrait)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeicThumbnails100)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
