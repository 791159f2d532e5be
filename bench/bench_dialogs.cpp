// The slide dialogs' previews on a 24-megapixel photo: the adjust preview
// redrawn after a slider move, and the frame rate the effect preview keeps
// against the rate it asks for.
#include "core/Prompter.h"
#include "core/TProject.h"
#include "render/TSlideshow.h"
#include "workflow/AdjustEditor.h"
#include "workflow/EffectPicker.h"
#include "workflow/ProjectHistory.h"
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "GuiBenchmarkMain.h"

namespace {

// Declines every question and returns empty paths, so the editors run without ever waiting on a
// dialog. Messages are dropped.
class SilentPrompter : public Prompter {
public:
    void message(const QString&, const QString&, Icon) override {}
    bool question(const QString&, const QString&, Icon) override { return false; }
    Answer questionYesNoCancel(const QString&, const QString&, Icon) override { return Answer::Cancel; }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};

// A 6000 x 4000 JPEG with detail in it, made once.
const QString& BigPhoto() {
    // Static, so the folder and its photo outlive each benchmark. The path is made once, on the
    // first call, and reused by all three benchmarks.
    static QTemporaryDir folder;
    static const QString path = [] {
        QImage photo(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, 6000, 4000);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(photo.rect(), gradient);
        // Places 400 coloured squares of 200 × 200: i = 1 lands at (2119, 2129). The offsets are
        // taken modulo 5800 and 3800, so every square stays inside the 6000 × 4000 picture.
        for (int i = 0; i < 400; ++i)
            painter.fillRect((i * 7919) % 5800, (i * 104729) % 3800, 200, 200,
                             QColor::fromHsv(i % 360, 200, 200));
        painter.end();
        const QString file = folder.filePath("big.jpg");
        // Quality 90.
        photo.save(file, "JPEG", 90);
        return file;
    }();
    return path;
}

void BM_AdjustPreviewAfterSliderMove(benchmark::State& state) {
    TProject project;
    project.Albums[0].AddPhoto(BigPhoto(), 9);
    SilentPrompter prompter;
    ProjectHistory history(project);
    AdjustEditor editor(history, prompter);
    editor.Open(0, 0);
    int value = 0;
    for (auto _ : state) {
        // Brightness runs from -100 to 99 and wraps. Gamma reads the already incremented value, so
        // the first pass sets -100 and 6, and gamma stays within 5 to 54. Both change on every
        // pass, so each preview has new settings to apply.
        editor.SetValue(AdjustEditor::Control::Brightness, value++ % 200 - 100);
        editor.SetValue(AdjustEditor::Control::Gamma, 5 + value % 50);
        // Keeps the preview result from being discarded by the optimizer.
        benchmark::DoNotOptimize(editor.Preview());
    }
}
BENCHMARK(BM_AdjustPreviewAfterSliderMove)->Unit(benchmark::kMillisecond);

void BM_AdjustOpen24MP(benchmark::State& state) {
    TProject project;
    project.Albums[0].AddPhoto(BigPhoto(), 9);
    SilentPrompter prompter;
    ProjectHistory history(project);
    AdjustEditor editor(history, prompter);
    for (auto _ : state)
        editor.Open(0, 0);
}
BENCHMARK(BM_AdjustOpen24MP)->Iterations(5)->Unit(benchmark::kMillisecond);

// One run of the effect preview as the picker starts it: frames shown per
// second of the run against the frame rate asked.
void BM_EffectPreviewFrameRate(benchmark::State& state) {
    // The asked rate, 25 or 30, comes from the arguments registered below.
    const int askedRate = int(state.range(0));
    double shownRate = 0;
    for (auto _ : state) {
        TSlideshow show;
        show.SetTimeline({.slides = {TSlide{.Path = BigPhoto(), .Effect = 18}},
                          .photoDuration = EffectPicker::kPreviewPhotoSeconds,
                          .transDuration = EffectPicker::kPreviewTransitionSeconds,
                          .frameRate = askedRate,
                          .frameSize = EffectPicker::kPreviewSize,
                          .cutting = EffectPicker::kPreviewCutting,
                          .amplitude = EffectPicker::kPreviewAmplitude,
                          .half = true});
        show.OnScreen = true;
        std::atomic<int> frames{0};
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::chrono::steady_clock::time_point first, last;
        // Keeps the times of the first and the latest repaint and counts every repaint.
        show.OnRepaint = [&](TSlideshow&) {
            const auto now = std::chrono::steady_clock::now();
            if (frames++ == 0) first = now;
            last = now;
        };
        // Sets the flag under the mutex, so the waiting thread cannot miss an end that comes
        // before it starts waiting.
        show.OnEndOne = [&](TSlideshow&) {
            std::lock_guard lock(mutex);
            done = true;
            ended.notify_all();
        };
        show.Start();
        std::unique_lock lock(mutex);
        // The predicate also covers spurious wakeups; this thread blocks until the run ends.
        ended.wait(lock, [&] { return done; });
        const double seconds = std::chrono::duration<double>(last - first).count();
        // Counts intervals between repaints: 76 repaints over 3.0 seconds give 75 / 3.0 = 25 fps.
        // With a single repaint the span is zero and the rate reports 0.
        shownRate = seconds > 0 ? (frames - 1) / seconds : 0;
    }
    // The counters hold the last iteration's figures; with one iteration, that is the only run.
    state.counters["asked_fps"] = askedRate;
    state.counters["shown_fps"] = shownRate;
}
BENCHMARK(BM_EffectPreviewFrameRate)->Arg(25)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Uses the default QGuiApplication on the offscreen platform unless the environment names
    // another.
    return RunGuiBenchmarks(argc, argv);
}
