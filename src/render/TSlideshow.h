#pragma once
#include "core/TAdjusts.h"
#include "media/EncoderJob.h"
#include "render/TClock.h"
#include "render/TTrans.h"
#include <QImage>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// An album as a timed sequence of frames. Without OnScreen it feeds an
// encoding job that writes OutputFile (the album video); with OnScreen it
// renders a paced preview whose frames the view shows, with the music.
// Set the inputs, Start once, then Stop or let it end.
class TSlideshow {
public:
    TSlideshow();
    ~TSlideshow();
    TSlideshow(const TSlideshow&) = delete;
    TSlideshow& operator=(const TSlideshow&) = delete;

    QStringList Photos; // "0" is a blank slide
    QStringList Transitions;
    TAdjusts Adjusts;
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
    int VideoFormat = 0; // 0 NTSC, 1 PAL
    int Width = 640;     // the frame size
    int Height = 480;
    QString BlankMusicFile; // the silent track; the data folder's "blank.mp3" by default

    // Once a second on the clock's thread with the frames made so far and the
    // percentage; once more with 100 at the end of an asynchronous run.
    std::function<void(TSlideshow& sender, qint64 frameIndex, int percent)> OnProcess;
    // End of an asynchronous run, on the rendering thread.
    std::function<void(TSlideshow& sender)> OnEndOne;
    // Preview: a new frame is ready to be shown, on the rendering thread.
    std::function<void(TSlideshow& sender)> OnRepaint;

    // Starts the renderer; in synchronous use returns when it has ended.
    void Start();
    // Cancels and waits for the renderer; safe from the progress callback.
    void Stop();
    // Cancels without waiting: the renderer ends at its next frame.
    void RequestStop();
    void SetPause(bool pause);
    bool Pause() const { return pause_; }

    qint64 FrameCount() const;
    qint64 FrameIndex() const { return frameIndex_; }
    // Encoder use: how the encoding job ended.
    EncoderResult Result() const;
    // What the control shows: the last frame centred, or the background.
    QImage Picture() const;

private:
    void OnTimer();
    void OnEndOne2();
    void SaveBmp(const QImage& frame);

    std::unique_ptr<TTrans> trans_;
    std::unique_ptr<TClock> clock_;
    std::atomic<bool> cancel_{false};
    std::atomic<qint64> frameIndex_{0};
    std::atomic<bool> pause_{false};
    mutable std::mutex frameMutex_;
    QImage lastFrame_;
    std::atomic<bool> showing_{false};
};
