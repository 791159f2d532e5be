// Encoder speed: our encoder job against the ffmpeg command line on the same
// ready frames (3000 frames of 640x480, NTSC, with music), at one and two
// encoder threads, in one run. Also a still picture (the menu video's case)
// and the measuring of a 5-minute mp3.
//
// Run: build/bench_encoder (the ffmpeg program must be on PATH).
#include "core/AppPaths.h"
#include "media/AudioLibrary.h"
#include "media/EncoderJob.h"
#include "media/FrameScaler.h"
#include "media/PlaneStretch.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <vector>

namespace {

// QUENDRA_BENCH_FRAMES overrides the count for quick runs.
const int kFrames = qEnvironmentVariableIntValue("QUENDRA_BENCH_FRAMES") > 0
                        ? qEnvironmentVariableIntValue("QUENDRA_BENCH_FRAMES")
                        : 3000;
constexpr int kDistinctFrames = 30;

QTemporaryDir& WorkDir() {
    static QTemporaryDir dir;
    return dir;
}

// A busy picture (gradients, shapes, fine lines) larger than the frame; the
// frames pan across it the way a slide moves, so each one differs.
const std::vector<QImage>& Frames() {
    static const std::vector<QImage> frames = [] {
        QImage picture(800, 600, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 800, 600);
        gradient.setColorAt(0, QColor(30, 60, 140));
        gradient.setColorAt(1, QColor(220, 170, 60));
        painter.fillRect(picture.rect(), gradient);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 120; ++i) {
            painter.setBrush(QColor::fromHsv((i * 37) % 360, 120 + i % 100, 150 + i % 100, 160));
            painter.setPen(QPen(QColor::fromHsv((i * 53) % 360, 200, 240), 1 + i % 3));
            painter.drawEllipse(QPointF((i * 97) % 800, (i * 61) % 600), 10 + i % 40, 8 + (i * 7) % 50);
        }
        painter.end();
        std::vector<QImage> result;
        for (int i = 0; i < kDistinctFrames; ++i)
            result.push_back(picture.copy(i * 3, i * 2, 640, 480));
        return result;
    }();
    return frames;
}

QString Music() {
    return AppPaths::MusicFile("m1.mp3");
}

// CPU seconds used so far by this process (all threads) or its finished
// children: on a busy machine, CPU time per frame compares fairer than the
// wall clock.
double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void ReportCpu(benchmark::State& state, double cpuSeconds) {
    state.counters["cpu_ms_per_frame"] = cpuSeconds * 1000 / kFrames;
}

double EncodeWithJob(int threads, bool still) {
    EncoderJob job;
    EncoderSourceList& audio = job.CreateList();
    job.CreateList();
    audio.AppendSource(Music(), 16, 0, 0);
    audio.AppendSource(Music(), 16, 0, 0);
    audio.AppendSource(Music(), 16, 0, 0);
    const std::vector<QImage>& frames = Frames();
    job.SetFrameCallback([&](EncoderRequest& request, int index) {
        request.DeliverFrame(still ? frames[0] : frames[size_t(index) % frames.size()]);
        if (index + 1 == kFrames) request.EndOfStream();
    });
    job.SetAudioCallback([&](EncoderRequest& request, int index) {
        QString path;
        if (audio.GetSource(index, &path))
            request.DeliverAudioSource(path);
        else
            request.EndOfStream();
    });
    job.SetOutput(WorkDir().filePath("ours.mpg"));
    job.SetVideoStandard(2, 1);
    job.SetThreads(threads);
    const EncoderResult result = job.Run();
    return result.ok ? double(result.frames) : -1;
}

void BM_EncoderJob(benchmark::State& state) {
    Frames();
    for (auto _ : state) {
        const double cpuBefore = CpuSeconds(RUSAGE_SELF);
        const double frames = EncodeWithJob(int(state.range(0)), false);
        if (frames < 0) state.SkipWithError("encoding failed");
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        ReportCpu(state, CpuSeconds(RUSAGE_SELF) - cpuBefore);
    }
}

void BM_EncoderJobStillPicture(benchmark::State& state) {
    Frames();
    for (auto _ : state) {
        const double frames = EncodeWithJob(int(state.range(0)), true);
        if (frames < 0) state.SkipWithError("encoding failed");
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    }
}

// The same frames as raw BGRA (the memory layout of QImage's RGB32), which
// ffmpeg reads in a loop.
QString RawFrames() {
    const QString path = WorkDir().filePath("frames.raw");
    if (QFile::exists(path)) return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    for (const QImage& frame : Frames())
        file.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
    return path;
}

void BM_FfmpegCommandLine(benchmark::State& state) {
    const QString raw = RawFrames();
    const QString threads = QString::number(state.range(0));
    const QStringList arguments{
        "-hide_banner", "-loglevel", "error",    "-y",         "-threads",  threads,
        "-stream_loop", "-1",        "-f",       "rawvideo",   "-pix_fmt",  "bgra",
        "-s",           "640x480",   "-r",       "30000/1001", "-i",        raw,
        "-stream_loop", "-1",        "-i",       Music(),      "-frames:v", QString::number(kFrames),
        "-target",      "ntsc-dvd",  "-threads", threads,      "-shortest", WorkDir().filePath("ffmpeg.mpg")};
    for (auto _ : state) {
        const double cpuBefore = CpuSeconds(RUSAGE_CHILDREN);
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", arguments);
        if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0) state.SkipWithError("ffmpeg failed");
        state.counters["fps"] = benchmark::Counter(kFrames, benchmark::Counter::kIsRate);
        ReportCpu(state, CpuSeconds(RUSAGE_CHILDREN) - cpuBefore);
    }
}

// Measuring a 5-minute mp3 (packet durations, no full decode).
void BM_LengthSecondsFiveMinuteMp3(benchmark::State& state) {
    const QString path = WorkDir().filePath("five.mp3");
    if (!QFile::exists(path))
        QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=300",
                                     "-ac", "2", "-b:a", "128k", path});
    for (auto _ : state) {
        const int seconds = AudioLibrary::LengthSeconds(path);
        if (seconds != 300) state.SkipWithError("wrong length");
        benchmark::DoNotOptimize(seconds);
    }
}

// The menu background photograph as a 640x480 working frame.
QImage WorkingFrame() {
    return QImage(AppPaths::DataFolder() + "/MenuBack/01.jpg")
        .scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// A working frame to the DVD picture (colours and stretch), each frame new.
void BM_FrameScaler640To720(benchmark::State& state) {
    const QImage photo = WorkingFrame();
    FrameScaler scaler(720, 480);
    for (auto _ : state) {
        QImage frame = photo;
        frame.detach(); // a new frame: no reuse of the last picture
        benchmark::DoNotOptimize(scaler.Scale(frame, nullptr));
    }
}

// The stretch of the YUV planes alone, 640x480 to 720x480: argument 0
// libswscale bicubic (as before), 1 our own PlaneStretch.
void BM_StretchPlanes640To720(benchmark::State& state) {
    FramePtr source(av_frame_alloc()), target(av_frame_alloc());
    for (AVFrame* frame : {source.get(), target.get()}) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = frame == source.get() ? 640 : 720;
        frame->height = 480;
        av_frame_get_buffer(frame, 0);
    }
    const QImage photo = WorkingFrame();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            source->data[0][y * source->linesize[0] + x] = uint8_t(qGray(photo.pixel(x, y)));
    for (int plane = 1; plane < 3; ++plane)
        for (int y = 0; y < 240; ++y)
            std::fill_n(source->data[plane] + y * source->linesize[plane], 320, uint8_t(128 + y % 7));
    if (state.range(0) == 0) {
        ScalerPtr scaler(sws_getContext(640, 480, AV_PIX_FMT_YUV420P, 720, 480, AV_PIX_FMT_YUV420P,
                                        SWS_BICUBIC, nullptr, nullptr, nullptr));
        for (auto _ : state)
            sws_scale(scaler.get(), source->data, source->linesize, 0, 480, target->data, target->linesize);
        return;
    }
    const PlaneStretch luma(640, 720), chroma(320, 360);
    if (!luma.Valid()) {
        state.SkipWithError("this processor cannot stretch that way");
        return;
    }
    for (auto _ : state) {
        luma.Run(source->data[0], source->linesize[0], target->data[0], target->linesize[0], 480);
        for (int plane = 1; plane < 3; ++plane)
            chroma.Run(source->data[plane], source->linesize[plane], target->data[plane],
                       target->linesize[plane], 240);
        benchmark::DoNotOptimize(target->data[0][0]);
    }
}

} // namespace

BENCHMARK(BM_FrameScaler640To720)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StretchPlanes640To720)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncoderJob)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FfmpegCommandLine)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncoderJobStillPicture)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LengthSecondsFiveMinuteMp3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
