// What the undo history costs in memory: a project of 9 albums of 500 photos
// (each with adjustments and a text) alone, then with 200 steps of a working
// session behind it (photo effects, adjustments, texts, moves, deletes,
// "Set All", "Reset All Photos", thumbnails, captions typed). Heap bytes in
// use are counted by the C library; the figure is the ratio of the two.
#include "core/TProject.h"
#include "workflow/AlbumCommands.h"
#include "workflow/ProjectHistory.h"
#include "workflow/SlideCommands.h"
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace {

// Frees unused heap back to the system first, then reads glibc's count of bytes in allocated
// chunks, so each reading reflects live allocations only.
size_t HeapInUse() {
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// Album `a`, photo `p` gets effect 9 + p % 12 and brightness p % 7, e.g. album 0, photo 13 gives
// IMG_0013.jpg, effect 10, brightness 6 and the caption "Day 1, photo 14".
std::unique_ptr<TProject> LargeProject() {
    auto project = std::make_unique<TProject>();
    for (int album = 0; album < TProject::kAlbumSlots; ++album) {
        std::vector<TSlide> slides;
        for (int photo = 0; photo < 500; ++photo) {
            TSlide slide{.Path = QString("/home/user/Pictures/Holiday %1/IMG_%2.jpg")
                                     .arg(album)
                                     .arg(photo, 4, 10, QChar('0')),
                         .Effect = 9 + photo % 12};
            slide.Adjust.Brightness = photo % 7;
            slide.Adjust.Texts[0].Caption = QString("Day %1, photo %2").arg(album + 1).arg(photo + 1);
            slides.push_back(std::move(slide));
        }
        // The slide vector is moved in, so the local vector is not reused afterwards.
        project->Albums[size_t(album)].SetSlides(std::move(slides));
    }
    return project;
}

// Step `step` of a session: mostly single-photo edits, now and then one
// over a whole album.
void OneStep(ProjectHistory& history, int step) {
    TProject& project = history.Project();
    const int album = step % TProject::kAlbumSlots;
    const TSlideLists& slides = project.Albums[size_t(album)];
    // Taken modulo the current count, so the index stays valid as removals shrink the album; with
    // 500 photos, step 20 gives 740 % 500 = 240.
    const int photo = (step * 37) % slides.PhotoCount();
    // Every index from 0 to count - 1, for the whole-album steps 5 and 6.
    QList<int> all;
    for (int i = 0; i < slides.PhotoCount(); ++i)
        all.append(i);
    QUndoCommand* command = nullptr;
    // Steps ending in 0 to 7 each pick one kind of edit; the default covers both 8 and 9, so
    // captions come up twice as often.
    switch (step % 10) {
    case 0:
        command = SlideValuesCommand::Effects(history, album, {photo}, {1 + step % 20}, "Photo Effect");
        break;
    case 1: {
        // The current record is copied and only one field changed, so the command carries a full
        // record that differs from the old one in that field alone.
        TAdjust record = slides.Slide(photo).Adjust;
        record.Contrast = step % 50;
        command = SlideValuesCommand::Records(history, album, {photo}, {record}, "Adjust");
        break;
    }
    case 2: {
        TAdjust record = slides.Slide(photo).Adjust;
        record.Texts[1].Caption = QString("Text %1").arg(step);
        command = SlideValuesCommand::Records(history, album, {photo}, {record}, "Edit Texts");
        break;
    }
    case 3:
        // The target wraps around the end, e.g. photo 498 of 500 moves to 3.
        command = new MoveSlideCommand(history, album, photo, (photo + 5) % slides.PhotoCount());
        break;
    case 4:
        command = SlideListCommand::Remove(history, album, {photo});
        break;
    case 5:
        command = SlideValuesCommand::Effects(history, album, all, QList<int>(all.size(), 1 + step % 20),
                                              "Set All Photos Effect");
        break;
    case 6: {
        QList<TAdjust> records;
        for (int i : all) {
            TAdjust record = slides.Slide(i).Adjust;
            record.Brightness = record.Contrast = 0;
            records.append(record);
        }
        command = SlideValuesCommand::Records(history, album, all, records, "Reset All Photos");
        break;
    }
    case 7: {
        AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(slides);
        fields.ThumbIndex = photo;
        command = AlbumFieldsCommand::Make(history, album, fields, "Set Thumbnail");
        break;
    }
    default: {
        AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(slides);
        fields.ThumbText = QString("Album caption %1").arg(step);
        command = AlbumFieldsCommand::Make(history, album, fields, "Edit Caption");
        break;
    }
    }
    // Push happens only when a command was made.
    if (command) history.Push(command);
}

void BM_HistoryMemoryOf200StepsOn9x500(benchmark::State& state) {
    double ratio = 0;
    size_t projectBytes = 0;
    size_t historyBytes = 0;
    // Run once (Iterations(1)), so the counters below hold that single run's figures.
    for (auto _ : state) {
        const size_t empty = HeapInUse();
        std::unique_ptr<TProject> project = LargeProject();
        const size_t withProject = HeapInUse();
        {
            ProjectHistory history(*project);
            // For QUndoStack a limit of 0 means no limit, so all 200 commands stay on the stack
            // and count.
            history.Stack().setUndoLimit(0);
            for (int step = 0; step < 200; ++step)
                OneStep(history, step);
            const size_t withHistory = HeapInUse();
            projectBytes = withProject - empty;
            historyBytes = withHistory - withProject;
            // Project plus history over project alone, e.g. 100 MB of project and 150 MB of
            // history give 2.5.
            ratio = double(withHistory - empty) / double(projectBytes);
            benchmark::DoNotOptimize(history.Stack().count());
        }
    }
    // Bytes shown in megabytes of 10^6 bytes.
    state.counters["project_MB"] = double(projectBytes) / 1e6;
    state.counters["history_MB"] = double(historyBytes) / 1e6;
    state.counters["ratio"] = ratio;
}

} // namespace

BENCHMARK(BM_HistoryMemoryOf200StepsOn9x500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
