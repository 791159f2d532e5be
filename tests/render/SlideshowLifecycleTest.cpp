// The slideshow's life while its threads run: restarts, destruction, Stop
// from inside its own events, detaching the events, pause with music, and a
// stop requested by the owner before the start.
#include "render/TSlideshow.h"
#include "support/ToneFile.h"
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Waits for `done`; a hang is reported and ends the test program, since the
// threads it left cannot be joined.
void ExpectEndsWithin(std::future<void>& done, std::chrono::seconds limit, const char* what) {
    // wait_for blocks for at most `limit`. A ready future returns quietly; a timeout falls through
    // to the report and the abort.
    if (done.wait_for(limit) == std::future_status::ready) return;
    std::fprintf(stderr, "HANG: %s did not return within %lld s\n", what,
                 static_cast<long long>(limit.count()));
    std::abort();
}

// Polls `condition` every 2 ms until it holds, and returns false once the limit (20 s by default)
// has passed. The condition is always tested at least once, even with a zero limit. Some callers
// ignore the result, so a timeout there just lets the test go on.
template <class Condition> bool WaitUntil(Condition condition, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// The fixture owns a temporary directory, so the photos, songs and output file of each test are
// removed with it.
class SlideshowLifecycleTest : public ::testing::Test {
protected:
    // Writes a flat grey picture as a file in the temporary directory. A failed save marks the
    // test failed, but the path is still returned.
    QString Photo(const QString& name, int level) {
        QImage photo(160, 120, QImage::Format_RGB32);
        photo.fill(qRgb(level, level, level));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(photo.save(path));
        return path;
    }
    QString Song(const QString& name, double seconds) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteToneWav(path, seconds));
        return path;
    }
    // A small album: preview at 80x60 or encoding to an MPEG file.
    void SetUp(TSlideshow& show, bool preview, int photos = 2) {
        // The album is framed by two "0" entries, which the frame source draws as the leading and
        // trailing blanks.
        QStringList paths{"0"};
        for (int i = 0; i < photos; ++i)
            paths.append(Photo(QString("p%1.png").arg(i), 60 + 40 * i));
        paths.append("0");
        show.Slides.clear();
        for (int i = 0; i < paths.size(); ++i)
            show.Slides.push_back({.Path = paths[i], .Effect = i % 21});
        show.PhotoDuration = 1;
        // A preview has no transition time, so its slides cut from one to the next.
        show.TransDuration = preview ? 0 : 1;
        show.OnScreen = preview;
        // The preview runs at 100 frames a second on 80x60 frames, so FrameIndex climbs quickly;
        // the encoding uses 30 frames a second at 320x240.
        show.FrameRate = preview ? 100 : 30;
        show.Width = preview ? 80 : 320;
        show.Height = preview ? 60 : 240;
        // The 30 s song outlasts these short albums.
        show.Musics = {Song("song.wav", 30)};
        show.OutputFile = dir.filePath("album.mpg");
        show.BlankMusicFile = QUENDRA_DATA "/Music/blank.mp3";
    }

    QTemporaryDir dir;
};

} // namespace

// The owner runs on its own thread so that this thread can detect a hang through ExpectEndsWithin
// instead of blocking with it.
TEST_F(SlideshowLifecycleTest, RestartAndDestructionWhileRunningWithMusic) {
    for (bool preview : {true, false}) {
        std::promise<void> finished;
        std::future<void> done = finished.get_future();
        std::thread owner([&] {
            for (int round = 0; round < 3; ++round) {
                auto show = std::make_unique<TSlideshow>();
                SetUp(*show, preview);
                std::atomic<int> ends{0};
                show->OnEndOne = [&](TSlideshow&) { ++ends; };
                show->Start();
                WaitUntil([&] { return show->FrameIndex() >= 3; });
                show->Start(); // again, while it runs
                WaitUntil([&] { return show->FrameIndex() >= 3; });
                // Destroys the slideshow while its threads still render; the check below counts
                // OnEndOne calls raised up to this point.
                show.reset(); // destroyed while it runs
                EXPECT_EQ(ends, 0) << "a replaced or destroyed run raises no event";
            }
            finished.set_value();
        });
        ExpectEndsWithin(done, 60s, "restart and destruction");
        owner.join();
    }
}

// Stop() from inside each event returns at once; the run ends right after.
TEST_F(SlideshowLifecycleTest, StopFromInsideEveryEventReturns) {
    // The event from which Stop is called.
    enum class Where { EndEvent, FinalProgress, Repaint, PeriodicProgress };
    struct Case {
        const char* name;
        Where where;
        bool preview;
    };
    const Case cases[] = {
        {"end event of an encoding", Where::EndEvent, false},
        {"end event of a preview", Where::EndEvent, true},
        {"final progress of an encoding", Where::FinalProgress, false},
        {"final progress of a preview", Where::FinalProgress, true},
        {"repaint of a preview", Where::Repaint, true},
        {"periodic progress of a preview", Where::PeriodicProgress, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSlideshow show;
        // Twenty photos make the run long enough for progress below 100 to be reported before the
        // end.
        SetUp(show, c.preview, c.where == Where::PeriodicProgress ? 20 : 1);
        std::promise<void> stoppedPromise;
        std::future<void> stopped = stoppedPromise.get_future();
        // Only the first event to arrive calls Stop and fulfils the promise; a second set_value on
        // the same promise would throw std::future_error.
        std::atomic<bool> once{false};
        auto stopOnce = [&](TSlideshow& sender) {
            if (once.exchange(true)) return;
            sender.Stop();
            stoppedPromise.set_value();
        };
        show.OnEndOne = [&](TSlideshow& sender) {
            if (c.where == Where::EndEvent) stopOnce(sender);
        };
        show.OnProcess = [&](TSlideshow& sender, qint64, int percent) {
            if ((c.where == Where::FinalProgress && percent == 100) ||
                (c.where == Where::PeriodicProgress && percent < 100))
                stopOnce(sender);
        };
        show.OnRepaint = [&](TSlideshow& sender) {
            if (c.where == Where::Repaint) stopOnce(sender);
        };
        show.Start();
        ExpectEndsWithin(stopped, 60s, c.name);
        std::promise<void> joinedPromise;
        std::future<void> joined = joinedPromise.get_future();
        // A second Stop from a fresh thread must also return in time once the run has ended.
        std::thread stopper([&] {
            show.Stop();
            joinedPromise.set_value();
        });
        ExpectEndsWithin(joined, 30s, "Stop after the event");
        stopper.join();
        // Repaints and periodic progress come before the last frame, so a stop from them must cut
        // the run short. End events and final progress only come at the end.
        if (c.where == Where::Repaint || c.where == Where::PeriodicProgress) {
            EXPECT_LT(show.FrameIndex(), show.FrameCount()) << "the run ended early";
        }
    }
}

// Detached events are never raised again, from whichever thread they are
// detached, so their receiver may go away while the renderer still runs.
TEST_F(SlideshowLifecycleTest, DetachedEventsAreNeverRaisedAgain) {
    for (bool fromInside : {false, true}) {
        SCOPED_TRACE(fromInside ? "detached from inside an event" : "detached by the owner");
        TSlideshow show;
        SetUp(show, true, 20);
        std::atomic<bool> detached{false};
        std::atomic<int> eventsAfterDetach{0};
        std::atomic<int> repaints{0};
        // An event counts only once `detached` is set, and that happens after DetachEvents has
        // returned.
        auto count = [&] {
            if (detached) ++eventsAfterDetach;
        };
        show.OnRepaint = [&](TSlideshow& sender) {
            count();
            // Reaches 5 exactly once, so only one repaint detaches.
            if (++repaints == 5 && fromInside) {
                sender.DetachEvents();
                detached = true;
            }
        };
        show.OnProcess = [&](TSlideshow&, qint64, int) { count(); };
        show.OnEndOne = [&](TSlideshow&) { count(); };
        show.Start();
        ASSERT_TRUE(WaitUntil([&] { return repaints >= 5; }));
        if (!fromInside) {
            show.DetachEvents();
            detached = true;
        }
        // Twenty more frames after the detach show that the renderer goes on and give any
        // still-attached event a chance to fire.
        const qint64 at = show.FrameIndex();
        ASSERT_TRUE(WaitUntil([&] { return show.FrameIndex() >= at + 20; })) << "the renderer goes on";
        show.Stop();
        EXPECT_EQ(eventsAfterDetach, 0);
    }
}

// A paused song counts as playing: a slide that starts while the music is
// paused (the instant of a pause or a resume) keeps the same song.
TEST_F(SlideshowLifecycleTest, PausedSongIsNotSkippedAtASlideStart) {
    // The renderer is driven directly through TTrans, with its own settings and no slideshow
    // around it.
    TTrans trans;
    for (const QString& path :
         {QString("0"), Photo("a.png", 50), Photo("b.png", 90), Photo("c.png", 130), QString("0")})
        trans.Slides.slides.push_back({.Path = path});
    trans.Slides.photoDuration = 1;
    trans.Slides.transDuration = 0;
    // At 20 frames a second with one-second slides and no transition, the leading blank takes
    // frames 0 to 9, a takes 10 to 29 and b takes 30 to 49. Frame 45 therefore lies past two slide
    // starts.
    trans.Slides.frameRate = 20;
    trans.Slides.frameSize = QSize(40, 30);
    trans.Preview = true;
    trans.Musics = {Song("first.wav", 30), Song("second.wav", 30)};
    std::atomic<qint64> counter{0};
    // The renderer advances this counter, and the test reads it to follow the run.
    trans.FrameCounter = &counter;
    trans.MusicStream = AudioLibrary::OpenStream(trans.Musics[0]);
    // OpenStream gives 0 when the song cannot be opened.
    ASSERT_NE(trans.MusicStream, 0u);
    AudioLibrary::Play(trans.MusicStream);
    // The song is paused while the renderer runs across slide starts.
    trans.PauseMusic(true);
    trans.Resume();
    ASSERT_TRUE(WaitUntil([&] { return counter >= 45; })) << "two slide starts have passed";
    EXPECT_EQ(trans.CurrentMusic(), 0);
    trans.PauseMusic(false);
    // Ends the renderer and waits for it, then checks the song again once no slide start can
    // follow.
    trans.Terminate();
    trans.WaitFor();
    EXPECT_EQ(trans.CurrentMusic(), 0);
}

TEST_F(SlideshowLifecycleTest, StopRequestedBeforeTheStartMakesNoFrame) {
    for (bool preview : {false, true}) {
        TSlideshow show;
        SetUp(show, preview);
        // Stop is already requested when the token is handed over, so the token is stopped before
        // Start runs.
        std::stop_source owner;
        owner.request_stop();
        show.StopToken = owner.get_token();
        std::atomic<int> ends{0};
        show.OnEndOne = [&](TSlideshow&) { ++ends; };
        // With Async false, Start returns only after the run, so FrameIndex and Result can be read
        // right after it.
        show.Async = false;
        show.Start();
        EXPECT_EQ(show.FrameIndex(), 0);
        // Only an encoding reports an aborted result here.
        if (!preview) {
            EXPECT_TRUE(show.Result().aborted);
        }
    }
}
