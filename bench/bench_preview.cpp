// The preview player on the "Edit Menu" page of the main window, offscreen:
// an album of 24-megapixel photographs with its music plays for 10 s; the
// frames painted on the album screen per second against the frame rate asked
// (goal: at least 0.98 of it), and how long the UI thread stays away from its
// event loop meanwhile (goal: under 50 ms), measured by a 1 ms timer as in
// the main window's benchmark.
#include "BenchPhotos.h"
#include "GuiBenchmarkMain.h"
#include "UiBenchSupport.h"
#include "core/AppPaths.h"
#include "core/VideoFormat.h"
#include "production/TDovodAZI.h"
#include "render/TSlideshow.h"
#include "ui/PreviewScreen.h"
#include "ui/TForm1.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/PreviewPlayer.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPlaySeconds = 10;

void BM_PreviewAlbumOf24MpPhotos(benchmark::State& state) {
    const bool pal = state.range(0) == 1;
    const QStringList photos = LargePhotos(6);
    if (!QFile::exists(photos.last())) {
        state.SkipWithError("the photos could not be made");
        return;
    }
    TemporaryHome home;
    QTemporaryDir work;
    SilentPrompter prompter;
    TForm1 form(prompter);
    TDovodAZI& project = form.Production();
    project.SetWorkFolder(work.path());
    project.FrameRate = pal ? 25 : 30;
    project.Format =
        pal ? VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard) : VideoFormat();
    for (const QString& photo : photos)
        project.Albums[0].AddPhoto(photo, 11);
    project.Albums[0].Musics = {AppPaths::MusicFile("a1.mp3")};
    project.SetDurations(3, 1);
    form.show();
    form.Workspace().ShowPage(2);
    PreviewPlayer& player = form.Player();
    const PreviewScreen* screen = form.findChild<PreviewScreen*>();

    double paintedPerSecond = 0;
    double renderedPerSecond = 0;
    LoopWatch total;
    for (auto _ : state) {
        player.Power();
        player.Album(1);
        // From the first frame on, for the playing time.
        RunUntil([&] { return screen->FramesPainted() > 0; }, 60000);
        const qint64 paintedBefore = screen->FramesPainted();
        const qint64 renderedBefore = player.AlbumPreview()->FrameIndex();
        QElapsedTimer clock;
        clock.start();
        total.Add(RunUntil([&] { return clock.elapsed() >= kPlaySeconds * 1000; }));
        const double seconds = clock.nsecsElapsed() / 1e9;
        paintedPerSecond = (screen->FramesPainted() - paintedBefore) / seconds;
        renderedPerSecond = (player.AlbumPreview()->FrameIndex() - renderedBefore) / seconds;
        player.Power();
    }
    const double asked = project.FrameRate;
    state.counters["fps_asked"] = asked;
    state.counters["fps_painted"] = paintedPerSecond;
    state.counters["fps_rendered"] = renderedPerSecond;
    state.counters["painted_ratio"] = paintedPerSecond / asked;
    state.counters["max_ui_gap_ms"] = total.maxGapMs;
    state.counters["max_ui_busy_ms"] = total.maxBusyMs;
}
BENCHMARK(BM_PreviewAlbumOf24MpPhotos)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"pal"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
