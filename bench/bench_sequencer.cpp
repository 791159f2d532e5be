// The album renderer against the encoder that consumes its frames: the
// encoder driver's frame rate without encoding (composition of 12-megapixel
// JPEGs, effects and cross-fades), and the encoder's rate on the same number
// of ready frames. The renderer must run well ahead of the encoder.
#include "core/AppPaths.h"
#include "media/EncoderJob.h"
#include "render/SlideFrameSource.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <deque>

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// Photos of 4000 x 3000 with detail, saved as JPEG once per run.
QStringList Photos(int count) {
    static QStringList made;
    while (made.size() < count) {
        QImage photo(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, QColor::fromHsv((made.size() * 67) % 360, 200, 230));
        gradient.setColorAt(1, QColor::fromHsv((made.size() * 67 + 180) % 360, 160, 90));
        painter.fillRect(photo.rect(), gradient);
        for (int i = 0; i < 400; ++i) {
            painter.setPen(QColor::fromHsv((i * 37) % 360, 180, 250));
            painter.drawEllipse(QPoint((i * 7919) % 4000, (i * 104729) % 3000), 30 + i % 90, 20 + i % 70);
        }
        painter.end();
        const QString path = Folder().filePath(QString("photo%1.jpg").arg(made.size()));
        photo.save(path, "JPG", 90);
        made.append(path);
    }
    return made.mid(0, count);
}

SlideFrameSource::Input Album(int photos) {
    SlideFrameSource::Input input;
    const QStringList paths = QStringList{"0"} + Photos(photos) + QStringList{"0"};
    for (int i = 0; i < paths.size(); ++i)
        input.slides.push_back({.Path = paths[i], .Effect = i == 0 ? 0 : 9 + i % 12});
    input.photoDuration = 3;
    input.transDuration = 2;
    input.frameRate = 30;
    input.frameSize = QSize(640, 480);
    return input;
}

void BM_EncoderDriverWithoutEncoding(benchmark::State& state) {
    qint64 frames = 0;
    for (auto _ : state) {
        SlideFrameSource source(Album(4));
        QImage frame;
        while (source.NextFrame(frame))
            ++frames;
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

void BM_EncoderOnReadyFrames(benchmark::State& state) {
    // The same number of frames as the album above, ready in memory.
    std::vector<QImage> ready;
    {
        SlideFrameSource source(Album(4));
        QImage frame;
        while (source.NextFrame(frame))
            ready.push_back(frame.copy());
    }
    qint64 frames = 0;
    for (auto _ : state) {
        EncoderJob job;
        EncoderSourceList& audio = job.CreateList();
        job.CreateList();
        size_t next = 0;
        job.SetFrameCallback([&](EncoderRequest& request, int) {
            request.DeliverFrame(ready[next++]);
            if (next == ready.size()) request.EndOfStream();
        });
        job.SetAudioCallback(EncoderJob::AudioFromList(audio));
        job.SetOutput(Folder().filePath("ready.mpg"));
        job.SetVideoStandard(2, 1);
        job.SetThreads(static_cast<int>(state.range(0)));
        const EncoderResult result = job.Run();
        if (!result.ok) state.SkipWithError(result.error.toUtf8().constData());
        frames += result.frames;
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

// The renderer alone on slides that are ready pictures (the menu background
// photograph at the frame size: no decoding), taken as the encoder takes
// them, its queue holding the last eight frames. Arguments: frame height
// (480, or 1080 for an HD video laid out on 640x480) and the effect of every
// photo (0 still, so that only the cross-fades are drawn; 5 a zoom).
void BM_RendererOnReadySlides(benchmark::State& state) {
    const bool hd = state.range(0) > 480;
    const QSize size = hd ? QSize(1920, 1080) : QSize(640, 480);
    const QImage photo = QImage(AppPaths::DataFolder() + "/MenuBack/01.jpg")
                             .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    QImage blank(size, QImage::Format_RGB32);
    blank.fill(Qt::black);
    SlideFrameSource::Input input;
    const int code = int(state.range(1));
    for (const char* path : {"0", "a", "b", "c", "d", "0"})
        input.slides.push_back({.Path = path, .Effect = QString(path) == "0" ? 0 : code});
    input.photoDuration = 3;
    input.transDuration = 2;
    input.frameRate = 30;
    input.frameSize = size;
    if (hd) input.layoutSize = QSize(640, 480);
    const auto compose = [&](const QString& path, QImage& target, const TAdjust&) {
        target = path == "0" ? blank : photo;
        return true;
    };
    qint64 frames = 0;
    for (auto _ : state) {
        SlideFrameSource source(input, compose);
        std::deque<QImage> queue;
        QImage frame;
        while (source.NextFrame(frame)) {
            queue.push_back(frame);
            if (queue.size() > 8) queue.pop_front();
            ++frames;
        }
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_RendererOnReadySlides)
    ->Args({480, 0})
    ->Args({480, 5})
    ->Args({1080, 0})
    ->Args({1080, 5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncoderDriverWithoutEncoding)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_EncoderOnReadyFrames)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Photos(4); // made before any timing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
