#pragma once
#include "core/TSlide.h"
#include "core/VideoFormat.h"
#include "media/EncoderJob.h"
#include "render/CallbackGate.h"
#include "render/SlideFrameSource.h"
#include "render/TClock.h"
#include "render/TTrans.h"
#include <QImage>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

// An album as a timed sequence of frames. Without OnScreen it feeds an
// encoding job that writes OutputFile (the album video); with OnScreen it
// renders a paced preview whose frames the view shows, with the music.
// Set the inputs and the events, Start, then Stop or let it end.
//
// Threads. Start, Stop, SetPause, DetachEvents and destruction belong to the
// owner's thread. The events fire on worker threads (see each); Start takes
// them for that run, so later writes to the members do not reach a running
// renderer. DetachEvents() is the safe way to stop listening while it runs.
// Stop() may also be called from inside any of the events: it then does not
// wait, and the run ends right after the event returns. Never Start or
// destroy a slideshow from inside its own events; hand that to the owner's
// thread (the end event is the usual place to post such a call from).
class TSlideshow {
public:
    TSlideshow();
    // Detaches the events, stops the renderer and waits for it.
    ~TSlideshow();
    TSlideshow(const TSlideshow&) = delete;
    TSlideshow& operator=(const TSlideshow&) = delete;

    std::vector<TSlide> Slides; // a slide whose path is "0" is blank
    QStringList Musics;
    int32_t BackColor = 0;
    int PhotoDuration = 3;
    int TransDuration = 1;
    int FrameRate = 30;
    bool OnScreen = false;
    bool Async = true;
    int Cutting = 20;
    int Amplitude = 50;
    bool AudioLoop = false;
    QString OutputFile;
    VideoFormat Format;   // the run's system and aspect (the DVD stream's shape)
    int VideoBitRate = 0; // encoder: average video bits per second, 0 the usual rate
    int Width = 640;      // the frame size
    int Height = 480;
    QSize LayoutSize; // the working frame, when the frame is larger (see SlideFrameSource)
    // Encoder use: an HD MP4 of the frame size (1920x1080 or 1280x720)
    // instead of the DVD stream.
    bool HdVideo = false;
    QString BlankMusicFile; // the silent track; the data folder's "blank.mp3" by default
    // How a slide is composed, when not as the timeline's settings say (a
    // preview that keeps its composed slide from one loop to the next).
    SlideFrameSource::ComposeFunction Compose;
    // The owner's run: a stop requested on it ends the renderer as Stop()
    // does, also one requested before Start (then no frame is made).
    std::stop_token StopToken;

    // Once a second on the clock's thread with the frames made so far and the
    // percentage; once more with 100 at the end of an asynchronous run, on the
    // rendering thread.
    std::function<void(TSlideshow& sender, qint64 frameIndex, int percent)> OnProcess;
    // End of an asynchronous run (also after Stop), on the rendering thread.
    std::function<void(TSlideshow& sender)> OnEndOne;
    // Preview: a new frame is ready to be shown, on the rendering thread.
    std::function<void(TSlideshow& sender)> OnRepaint;

    // Takes the slides, durations and rendering settings of a timeline.
    void SetTimeline(const SlideFrameSource::Input& timeline);

    // Starts the renderer; in synchronous use returns when it has ended. A
    // renderer that still runs is stopped first, without its events.
    void Start();
    // Cancels and waits for the renderer (the end event fires as usual).
    // From inside an event it only cancels.
    void Stop();
    // Cancels without waiting: the renderer ends at its next frame.
    void RequestStop();
    // After it returns no event of the current run fires any more, and none
    // is running (but the one that calls it, when called from an event).
    void DetachEvents();
    void SetPause(bool pause);
    bool Pause() const { return pause_; }

    qint64 FrameCount() const;
    qint64 FrameIndex() const { return frameIndex_; }
    // Encoder use: how the encoding job ended.
    EncoderResult Result() const;
    // Encoder use: the photos left out because they could not be read.
    QStringList SkippedPhotos() const;
    // Encoder use: the music left out because it could not be decoded (with the reason).
    QStringList SkippedMusic() const;
    // What the control shows: the last frame centred, or the background.
    QImage Picture() const;
    // Preview: the entry of Musics that plays or played last; -1 before the first.
    int CurrentMusic() const;

private:
    // What one run raises its events with; shared with the worker threads.
    struct RunEvents {
        decltype(OnProcess) onProcess;
        decltype(OnEndOne) onEndOne;
        decltype(OnRepaint) onRepaint;
        qint64 frameCount = 0;
        CallbackGate gate;
    };

    SlideFrameSource::Input Timeline() const;
    void EndRun();
    void OnTimer(RunEvents& events);
    void OnEndOne2(TTrans& trans, RunEvents& events);
    void SaveBmp(const QImage& frame, RunEvents& events);

    std::unique_ptr<TTrans> trans_;
    std::unique_ptr<TClock> clock_;
    std::shared_ptr<RunEvents> events_;
    std::atomic<qint64> frameIndex_{0};
    std::atomic<bool> pause_{false};
    mutable std::mutex frameMutex_;
    QImage lastFrame_;
    std::atomic<bool> showing_{false};
};
