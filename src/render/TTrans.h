#pragma once
#include "core/VideoFormat.h"
#include "media/AudioLibrary.h"
#include "media/EncoderJob.h"
#include "render/SlideFrameSource.h"
#include <QImage>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

// The slideshow's rendering thread. Created suspended; Resume() runs one of
// its two drivers once: the preview driver renders frame after frame on its
// own, paced, and hands each to OnSaveFrameDone; the encoder driver runs an
// encoding job and gives it one frame per request. The thread runs at the
// normal priority. Never destroy it from its own thread (its callbacks).
class TTrans {
public:
    TTrans() = default;
    ~TTrans();
    TTrans(const TTrans&) = delete;
    TTrans& operator=(const TTrans&) = delete;

    // Inputs, set before Resume().
    SlideFrameSource::Input Slides;
    SlideFrameSource::ComposeFunction Compose; // empty: as Slides' settings say
    QStringList Musics;
    bool AudioLoop = false;
    bool Preview = false;
    QString OutputFile;
    VideoFormat Format;   // the run's system and aspect
    int VideoBitRate = 0; // encoder: average video bits per second, 0 the usual rate
    bool HdVideo = false; // an HD MP4 of the frame size instead of the DVD stream
    QString BlankMusicFile;
    AudioStream MusicStream = 0; // preview: the stream Start opened, owned from then on
    // A stop requested on it ends the driver as Terminate() does, also one
    // requested before Resume() (then no frame is made).
    std::stop_token OwnerStop;
    std::atomic<qint64>* FrameCounter = nullptr;
    // Preview: each frame with its timeline index, on the rendering thread.
    std::function<void(TTrans& sender, qint64 index, const QImage& frame)> OnSaveFrameDone;
    // Called on the rendering thread once the driver has ended.
    std::function<void(TTrans& sender)> OnFinished;

    void Resume();
    // Asks the driver to end after the current frame. Any thread.
    void Terminate();
    // True on the rendering thread itself (in its events).
    bool IsCurrentThread() const;
    // Holds frame production after the current frame (true) or lets it go on.
    void SetPause(bool pause);
    void WaitFor();
    bool Finished() const;

    // Encoder driver: how the encoding job ended.
    EncoderResult Result() const;
    // Encoder driver: the photos left out because they could not be read.
    QStringList SkippedPhotos() const;
    // Encoder driver: the music left out because it could not be decoded,
    // each once, with the reason.
    QStringList SkippedMusic() const;
    // Preview: stops and frees the music stream.
    void StopMusic();
    // Preview: a paused song counts as playing, so that a slide start during
    // the pause does not move on to the next song.
    void PauseMusic(bool pause);
    // Preview: the entry of Musics that plays or played last; -1 before the first.
    int CurrentMusic() const;

private:
    void Execute();
    void RunPreview();
    void RunEncoder();
    void AdvancePreviewMusic(int& musicIndex);
    int NextExistingMusic(int from) const;
    bool WaitWhilePaused();
    bool WaitUntilDue(std::chrono::steady_clock::time_point due);
    bool Terminated() const;

    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool terminated_ = false;
    bool paused_ = false;
    bool finished_ = false;
    EncoderResult result_;
    QStringList skippedPhotos_;
    QStringList skippedMusic_;
    mutable std::mutex musicMutex_;
    bool musicPaused_ = false;
    int currentMusic_ = -1;
};
