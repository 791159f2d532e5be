// Picture path costs: slide composition of large JPEGs against the bare
// TurboJPEG decode at the scale the loader picks, thumbnails, adjustments
// and resampling. Compare BM_ComposeSlide24Mp with BM_BareDecode24MpQuarter
// and BM_Thumbnail12Mp with BM_BareDecode12MpEighth.
#include "GuiBenchmarkMain.h"
#include "core/AppPaths.h"
#include "core/TAdjust.h"
#include "render/Adjustments.h"
#include "render/Lanczos.h"
#include "render/ScaledDraw.h"
#include "render/SlideComposer.h"
#include "render/SlideTransitions.h"
#include "render/TransitionEffects.h"
#include "render/WindowsColor.h"
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <turbojpeg.h>

namespace {

// A photo-like picture: smooth gradients with fine noise, so that the JPEG
// carries a realistic amount of entropy-coded detail.
QImage PhotoLike(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = int(random.bounded(24)) - 12;
            row[x] = qRgb(std::clamp(255 * x / width + noise, 0, 255),
                          std::clamp(255 * y / height - noise, 0, 255),
                          std::clamp(128 + ((x / 40 + y / 40) % 2) * 60 + noise, 0, 255));
        }
    }
    return picture;
}

struct Fixtures {
    QTemporaryDir dir;
    QString photo24Mp;
    QString photo12Mp;
    QByteArray bytes24Mp;
    QByteArray bytes12Mp;

    Fixtures() {
        photo24Mp = dir.filePath("photo-6000x4000.jpg");
        photo12Mp = dir.filePath("photo-4000x3000.jpg");
        PhotoLike(6000, 4000).save(photo24Mp, "JPEG", 90);
        PhotoLike(4000, 3000).save(photo12Mp, "JPEG", 90);
        bytes24Mp = ReadAll(photo24Mp);
        bytes12Mp = ReadAll(photo12Mp);
    }
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

Fixtures& Files() {
    static Fixtures fixtures;
    return fixtures;
}

struct TurboJpegFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};

void BareDecode(benchmark::State& state, const QByteArray& bytes, int denominator) {
    std::unique_ptr<void, TurboJpegFree> handle(tjInitDecompress());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    tjDecompressHeader3(handle.get(), data, bytes.size(), &width, &height, &subsampling, &colorspace);
    const tjscalingfactor scale{1, denominator};
    QImage picture(TJSCALED(width, scale), TJSCALED(height, scale), QImage::Format_RGB32);
    for (auto _ : state)
        tjDecompress2(handle.get(), data, bytes.size(), picture.bits(), picture.width(),
                      int(picture.bytesPerLine()), picture.height(), TJPF_BGRA, 0);
}

// 6000 x 4000 fitted into 640 x 480 with margin 20 is 620 x 413: the loader
// decodes at 1/4 (1500 x 1000, at least twice that).
void BM_BareDecode24MpQuarter(benchmark::State& state) {
    BareDecode(state, Files().bytes24Mp, 4);
}
void BM_ComposeSlide24Mp(benchmark::State& state) {
    QImage slide;
    for (auto _ : state)
        ComposeSlide(Files().photo24Mp, slide, 0, 20, TAdjust(), 480, 640);
}

// A 50 x 50 thumbnail of 4000 x 3000 (50 x 37): decoded at 1/8.
void BM_BareDecode12MpEighth(benchmark::State& state) {
    BareDecode(state, Files().bytes12Mp, 8);
}
void BM_Thumbnail12Mp(benchmark::State& state) {
    QImage thumbnail;
    for (auto _ : state)
        ComposeSlide(Files().photo12Mp, thumbnail, 0, 0, TAdjust(), 50, 50);
}

void BM_ApplyAdjustmentsAllEight640(benchmark::State& state) {
    const QImage source = PhotoLike(640, 480);
    TAdjust adjust;
    adjust.Rotate = 1, adjust.Flip = 1, adjust.Brightness = 10, adjust.Contrast = 20;
    adjust.Gamma = 14, adjust.Red = 5, adjust.Green = -5, adjust.Blue = 3;
    for (auto _ : state) {
        state.PauseTiming();
        QImage picture = source.copy();
        state.ResumeTiming();
        ApplyAdjustments(picture, adjust);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BM_Lanczos1500To620(benchmark::State& state) {
    const QImage source = PhotoLike(1500, 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(ResampleLanczos(source, 620, 413).constBits());
}

// One effect frame of a 640x480 slide, halfway through the effect (frame 150
// of 300): code 1 a pan, 5 a zoom, 9 a pan with zoom, 17 a turn with zoom.
void BM_EffectFrame640(benchmark::State& state) {
    const QImage slide = PhotoLike(640, 480);
    QImage frame;
    for (auto _ : state) {
        RenderEffectFrame(slide, frame, 150, 0, int(state.range(0)), 300, QSize(640, 480), 50);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// The menu background photograph as a slide of the frame size: 640x480 or 1920x1080.
const QImage& PhotoSlide(int height) {
    static const QImage photo = QImage(AppPaths::DataFolder() + "/MenuBack/01.jpg");
    static QImage slides[2];
    QImage& slide = slides[height > 480 ? 1 : 0];
    if (slide.isNull()) {
        const QSize size = height > 480 ? QSize(1920, 1080) : QSize(640, 480);
        slide = photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
    }
    return slide;
}

// One effect frame of the photo slide, a third of the way (frame 100 of 300;
// halfway a pan is a plain copy), at the slide's size: arguments frame
// height, effect code.
void BM_EffectFramePhoto(benchmark::State& state) {
    const QImage& slide = PhotoSlide(int(state.range(0)));
    const double scale = slide.height() / 480.0;
    QImage frame;
    for (auto _ : state) {
        RenderEffectFrame(slide, frame, 100, 0, int(state.range(1)), 300, slide.size(), 50, scale);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// The same frame drawn as the renderer did before the vectorised drawing:
// the whole frame filled with the background, then the portable drawing.
void BM_EffectFramePhotoAsBefore(benchmark::State& state) {
    const QImage& slide = PhotoSlide(int(state.range(0)));
    const double scale = slide.height() / 480.0;
    QImage frame(slide.size(), QImage::Format_RGB32);
    const EffectPlacement placement = EffectGeometry(int(state.range(1)), 100, 300, slide.size(), 50, scale);
    for (auto _ : state) {
        frame.fill(WindowsColorToRgb(0));
        DrawScaledBilinearBy(ScaledDrawPath::Portable, frame, placement.rect, slide);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// The drawing alone, each way: arguments frame height, way (ScaledDrawPath),
// for the last frame of a zoom.
void BM_ScaledDraw(benchmark::State& state) {
    const QImage& slide = PhotoSlide(int(state.range(0)));
    const auto path = ScaledDrawPath(state.range(1));
    if (!ScaledDrawPathSupported(path)) {
        state.SkipWithError("this processor cannot draw that way");
        return;
    }
    const double grow = 50 * slide.height() / 480.0;
    const QRectF rect(-grow / 2, -grow / 2, slide.width() + grow,
                      slide.height() + grow * slide.height() / slide.width());
    QImage frame(slide.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        DrawScaledBilinearBy(path, frame, rect, slide);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// One frame halfway through a transition between two photo frames at the
// frame size: arguments frame height, transition code (0 the cross-fade).
void BM_Transition(benchmark::State& state) {
    const QImage& outgoing = PhotoSlide(int(state.range(0)));
    const QImage incoming = outgoing.mirrored(true, false);
    const auto kind = *TransitionKindFromCode(int(state.range(1)));
    QImage frame;
    for (auto _ : state) {
        DrawTransition(kind, incoming, outgoing, frame, 15, 30);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void TransitionArguments(benchmark::internal::Benchmark* benchmark) {
    for (const int height : {480, 1080})
        for (int code = 0; code < kTransitionKindCount; ++code)
            benchmark->Args({height, code});
}

void EffectArguments(benchmark::internal::Benchmark* benchmark) {
    for (const int height : {480, 1080})
        for (const int code : {1, 5, 9})
            benchmark->Args({height, code});
}

void DrawArguments(benchmark::internal::Benchmark* benchmark) {
    for (const int height : {480, 1080})
        for (const ScaledDrawPath path :
             {ScaledDrawPath::Portable, ScaledDrawPath::Ssse3, ScaledDrawPath::Avx2, ScaledDrawPath::Avx512})
            benchmark->Args({height, int(path)});
}

BENCHMARK(BM_BareDecode24MpQuarter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeSlide24Mp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDecode12MpEighth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail12Mp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyAdjustmentsAllEight640)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lanczos1500To620)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectFrame640)->Arg(1)->Arg(5)->Arg(9)->Arg(17)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectFramePhoto)->Apply(EffectArguments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EffectFramePhotoAsBefore)->Apply(EffectArguments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaledDraw)->Apply(DrawArguments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Transition)->Apply(TransitionArguments)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
