// How long the main window's UI thread stays away from its event loop, on
// the offscreen platform with the photographs of the thumbnail benchmark:
// while a folder of 200 photos of 12 megapixels is added, while a selected
// album of 500 photos is shown again with a warm thumbnail cache, and while
// the album MPEG files of a small album are made. A 1 ms timer ticks on the
// UI thread; the largest gap between two ticks is how long the window could
// not answer the user (on a loaded machine that includes waiting for a
// core), the largest CPU time of the UI thread between two ticks is the part
// its own work had in it. Goals: under 50 ms while adding and while producing,
// the 500-photo grid complete in under 1 s.
//
// A user's round through a project of nine albums whose first photos are 5K
// PNGs: open it, "2 Menu" and back to "1 Photos", album 9 selected, "Save
// As", "3 Burn", the effect dialog opened and closed. Per action, the best of
// three rounds (each with an empty thumbnail cache) of its longest gap and
// longest own work. Goals: under 100 ms and 50 ms.
#include "BenchPhotos.h"
#include "GuiBenchmarkMain.h"
#include "UiBenchSupport.h"
#include "core/ProjectFile.h"
#include "core/Prompter.h"
#include "production/TDovodAZI.h"
#include "ui/AddPhotosPage.h"
#include "ui/BurnPage.h"
#include "ui/TEffectForm.h"
#include "ui/TForm1.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/ExportWorkflow.h"
#include "workflow/MenuPictureFeed.h"
#include "workflow/ProjectCommands.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>

namespace {

// The main window as the program shows it, with its own user folders.
struct Window {
    TemporaryHome home;
    QTemporaryDir work;
    SilentPrompter prompter;
    TForm1 form{prompter};
    Window() {
        form.Production().SetWorkFolder(work.path());
        form.show();
        QApplication::processEvents();
    }
};

// The control of type T named `accessibleName`.
template <typename T> T* Find(QWidget* root, const QString& accessibleName) {
    for (T* widget : root->findChildren<T*>())
        if (widget->accessibleName() == accessibleName) return widget;
    qFatal("no control named %s", qPrintable(accessibleName));
}

// No adding runs and every picture of the grid and the album list is in.
bool WorkspaceComplete(AlbumWorkspace& workspace) {
    if (workspace.Adding()) return false;
    PhotoGridModel& grid = workspace.PhotoGrid();
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.data(grid.index(row), Qt::DecorationRole).value<QImage>().isNull()) return false;
    AlbumListModel& albums = workspace.AlbumList();
    for (int entry = 0; entry < albums.EntryCount(); ++entry)
        if (albums.Picture(entry).isNull()) return false;
    return true;
}

void Report(benchmark::State& state, const LoopWatch& total, double goalMs) {
    using benchmark::Counter;
    state.counters["max_ui_gap_ms"] = total.maxGapMs;
    state.counters["max_ui_busy_ms"] = total.maxBusyMs;
    state.counters["gap_goal_ms"] = goalMs;
    state.counters["complete_ms"] = Counter(total.elapsedMs, Counter::kAvgIterations);
}

bool PhotosReady(benchmark::State& state, const QStringList& photos) {
    if (photos.size() == kBenchPhotoCount) return true;
    state.SkipWithError("the photos could not be made");
    return false;
}

// A folder of 200 photos added into a new album with an empty cache.
void BM_AddFolderOf200(benchmark::State& state) {
    if (!PhotosReady(state, Photos())) return;
    LoopWatch total;
    for (auto _ : state) {
        Window window;
        AlbumWorkspace& workspace = window.form.Workspace();
        const LoopWatch watch = RunUntil([&, started = false]() mutable {
            if (!started) workspace.AddDirectory(BenchPhotoFolder(), true);
            started = true;
            return WorkspaceComplete(workspace);
        });
        if (!watch.done || workspace.PhotoGrid().rowCount() != kBenchPhotoCount)
            state.SkipWithError("the folder was not added");
        total.Add(watch);
    }
    Report(state, total, 50);
}

// An album of 500 photos (the 200 repeated) selected again after another
// album, its thumbnails in the cache from the first time.
void BM_ShowAlbumOf500Again(benchmark::State& state) {
    const QStringList photos = Photos();
    if (!PhotosReady(state, photos)) return;
    Window window;
    TDovodAZI& production = window.form.Production();
    for (int i = 0; i < 500; ++i)
        production.Albums[0].AddPhoto(photos[i % photos.size()], 9);
    production.Albums[1].AddPhoto(photos[0], 9);
    AlbumWorkspace& workspace = window.form.Workspace();
    QListView* albumList = window.form.findChild<AddPhotosPage*>()->AlbumList();
    auto select = [&](int album) {
        albumList->selectionModel()->setCurrentIndex(workspace.AlbumList().index(album),
                                                     QItemSelectionModel::ClearAndSelect);
    };
    workspace.RebuildWorkspace();
    select(0); // the first time: the cache fills
    if (!RunUntil([&] { return WorkspaceComplete(workspace); }).done) state.SkipWithError("no first pass");

    LoopWatch total;
    for (auto _ : state) {
        select(1);
        RunUntil([&] { return WorkspaceComplete(workspace); });
        const LoopWatch watch = RunUntil([&, started = false]() mutable {
            if (!started) select(0);
            started = true;
            return WorkspaceComplete(workspace);
        });
        if (!watch.done || workspace.PhotoGrid().rowCount() != 500)
            state.SkipWithError("the grid did not fill");
        total.Add(watch);
    }
    Report(state, total, 50);
    state.counters["complete_goal_ms"] = 1000;
}

// "Make Mpeg File" of an album of 5 photos, started with the burn page's
// Start button; the export dialog shows the progress.
void BM_ProduceSmallAlbum(benchmark::State& state) {
    const QStringList photos = Photos();
    if (!PhotosReady(state, photos)) return;
    LoopWatch total;
    for (auto _ : state) {
        Window window;
        TDovodAZI& production = window.form.Production();
        production.ToolFolder = QFileInfo(QStandardPaths::findExecutable("dvdauthor")).absolutePath();
        production.SetDurations(2, 1);
        for (int i = 0; i < 5; ++i)
            production.Albums[0].AddPhoto(photos[i * 37], 9);
        window.form.Workspace().RebuildWorkspace();
        window.form.findChild<QPushButton*>("MorvikButton3")->click();
        Find<QComboBox>(&window.form, "Export Type")->setCurrentIndex(int(ExportType::MakeMpegFiles));
        ExportWorkflow& workflow = window.form.Burn().Workflow();
        const LoopWatch watch = RunUntil([&, started = false]() mutable {
            if (!started) Find<QPushButton>(&window.form, "Start")->click();
            started = true;
            const RunPhase phase = workflow.Phase();
            return phase != RunPhase::Producing && !production.Busy;
        });
        if (workflow.Phase() != RunPhase::Succeeded) {
            const std::string reason =
                "the run failed: " + window.prompter.messages.join(" / ").toStdString();
            state.SkipWithError(reason.c_str());
        }
        total.Add(watch);
    }
    Report(state, total, 50);
}

// Answers the save dialog with one path.
class SaveAsPrompter : public SilentPrompter {
public:
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return saveAsPath; }
    QString saveAsPath;
};

// The window, the project commands over it and a temporary folder for the
// files, with its own user folders (so an empty thumbnail cache).
struct ProjectWindow {
    TemporaryHome home;
    QTemporaryDir work;
    SaveAsPrompter prompter;
    TForm1 form{prompter};
    ProjectCommands commands{form.Production(), form.Menu(), form.Workspace(), prompter,
                             work.filePath("recent.ini")};
    ProjectWindow() {
        form.Production().SetWorkFolder(work.path());
        prompter.saveAsPath = work.filePath("saved-as.ids");
        form.show();
        QApplication::processEvents();
    }
};

// The project file of nine albums, each a 5K PNG followed by four JPEGs.
QString NineAlbumProject(const QTemporaryDir& folder) {
    const QStringList large = FiveKPngPhotos(9);
    const QStringList photos = Photos();
    if (photos.size() != kBenchPhotoCount || !QFile::exists(large.last())) return {};
    TProject project;
    for (int album = 0; album < 9; ++album) {
        project.Albums[album].AddPhoto(large[album], 9);
        for (int i = 1; i <= 4; ++i)
            project.Albums[album].AddPhoto(photos[(album * 4 + i) * 5], 9);
    }
    const QString path = folder.filePath("nine-albums.ids");
    QString error;
    return ProjectFile::Save(project, path, nullptr, &error) ? path : QString();
}

// One action started on the first tick of a watched loop; the loop runs on
// until `settled` holds and at least `settleMs` passed, so that work the
// action left to workers and their deliveries count as well.
LoopWatch WatchAction(const std::function<void()>& action, const std::function<bool()>& settled,
                      int settleMs = 300) {
    QElapsedTimer since;
    return RunUntil([&, started = false]() mutable {
        if (!started) {
            started = true;
            since.start();
            action();
        }
        return settled() && since.elapsed() >= settleMs;
    });
}

// The paints of a widget: the rate over all of them, and the best rate
// within a stretch of at least a second without a pause of more than 200 ms
// (one loop of the effect preview, without the restart between two loops).
// With `counts`, only the paints while it holds (from the first frame on,
// without the wait for the photo's first decode).
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget, std::function<bool()> counts = {}) : counts_(std::move(counts)) {
        widget->installEventFilter(this);
        clock_.start();
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || (counts_ && !counts_())) return false;
        const qint64 now = clock_.elapsed();
        if (paints_ == 0) firstMs_ = now;
        if (paints_ == 0 || now - lastMs_ > 200) {
            stretchStartMs_ = now;
            stretchPaints_ = 0;
        }
        ++paints_;
        ++stretchPaints_;
        lastMs_ = now;
        if (now - stretchStartMs_ >= 1000) // a second or more of one loop
            loopRate_ = std::max(loopRate_,
                                 (stretchPaints_ - 1) * 1000.0 / std::max<qint64>(1, now - stretchStartMs_));
        return false;
    }
    double Rate() const {
        return paints_ > 1 ? (paints_ - 1) * 1000.0 / std::max<qint64>(1, lastMs_ - firstMs_) : 0;
    }
    double LoopRate() const { return loopRate_; }

private:
    std::function<bool()> counts_;
    QElapsedTimer clock_;
    int paints_ = 0;
    int stretchPaints_ = 0;
    qint64 firstMs_ = 0;
    qint64 lastMs_ = 0;
    qint64 stretchStartMs_ = 0;
    double loopRate_ = 0;
};

double LoadAverage() {
    QFile file("/proc/loadavg");
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return file.readLine().split(' ').value(0).toDouble();
}

void BM_NineAlbumsRound(benchmark::State& state) {
    QTemporaryDir files;
    const QString project = NineAlbumProject(files);
    if (project.isEmpty()) {
        state.SkipWithError("the photos or the project could not be made");
        return;
    }
    // Per action: the best (smallest) of the rounds' longest gap and own work.
    std::map<std::string, LoopWatch> best;
    const auto keep = [&](const std::string& action, const LoopWatch& watch) {
        if (!watch.done) state.SkipWithError(("no end to " + action).c_str());
        auto [entry, first] = best.try_emplace(action, watch);
        if (first) return;
        entry->second.maxGapMs = std::min(entry->second.maxGapMs, watch.maxGapMs);
        entry->second.maxBusyMs = std::min(entry->second.maxBusyMs, watch.maxBusyMs);
    };
    double load = 0;
    double previewRate = 0;
    double previewRateFromOpen = 0;
    double previewLoopRate = 0;
    for (auto _ : state) {
        ProjectWindow window;
        TForm1& form = window.form;
        AlbumWorkspace& workspace = form.Workspace();
        const auto settled = [&] { return WorkspaceComplete(workspace) && form.MenuFeed().Pending() == 0; };
        const auto page = [&](int number) {
            return [&form, number] {
                form.findChild<QPushButton*>(QString("MorvikButton%1").arg(number))->click();
            };
        };
        keep("open", WatchAction([&] { window.commands.OpenPath(project); }, settled));
        if (workspace.AlbumList().EntryCount() != 9) state.SkipWithError("the project did not open");
        keep("menu_page", WatchAction(page(2), [&] { return settled() && form.ActivePage() == 2; }));
        keep("photos_page", WatchAction(page(1), [&] { return settled() && form.ActivePage() == 1; }));
        QListView* albumList = form.findChild<AddPhotosPage*>()->AlbumList();
        keep("album_9", WatchAction(
                            [&] {
                                albumList->selectionModel()->setCurrentIndex(
                                    workspace.AlbumList().index(8), QItemSelectionModel::ClearAndSelect);
                            },
                            settled));
        keep("save_as", WatchAction([&] { window.commands.SaveAs(); },
                                    [&] { return settled() && QFile::exists(window.prompter.saveAsPath); }));
        keep("burn_page", WatchAction(page(3), [&] { return settled() && form.ActivePage() == 3; }));
        auto* effects = form.findChild<TEffectForm*>();
        PaintWatch previewPaints(Find<QLabel>(effects, "Effect preview"));
        // From the first frame: a picture other than the black one shown
        // while the photo is decoded for the first time.
        PaintWatch framePaints(Find<QLabel>(effects, "Effect preview"), [effects] {
            const QImage picture = effects->Picker().PreviewPicture();
            return !picture.isNull() &&
                   picture.pixel(picture.width() / 2, picture.height() / 2) != qRgb(0, 0, 0);
        });
        bool shown = false;
        keep("effect_dialog", WatchAction(
                                  [&] {
                                      QTimer::singleShot(0, &form, [&] { effects->Execute(8, 0); });
                                      QTimer::singleShot(4000, effects, [effects] { effects->reject(); });
                                  },
                                  [&] {
                                      shown = shown || effects->isVisible();
                                      return shown && !effects->isVisible();
                                  },
                                  4100));
        previewRate = std::max(previewRate, framePaints.Rate());
        previewRateFromOpen = std::max(previewRateFromOpen, previewPaints.Rate());
        previewLoopRate = std::max(previewLoopRate, previewPaints.LoopRate());
        load = std::max(load, LoadAverage());
    }
    for (const auto& [action, watch] : best) {
        state.counters[action + "_gap_ms"] = watch.maxGapMs;
        state.counters[action + "_busy_ms"] = watch.maxBusyMs;
    }
    state.counters["effect_preview_fps"] = previewRate;
    state.counters["effect_preview_fps_from_open"] = previewRateFromOpen;
    state.counters["effect_preview_loop_fps"] = previewLoopRate;
    state.counters["effect_preview_fps_asked"] = TProject().FrameRate;
    state.counters["load_average"] = load;
}

BENCHMARK(BM_AddFolderOf200)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowAlbumOf500Again)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProduceSmallAlbum)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NineAlbumsRound)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
