#pragma once
#include "core/CameraFrame.h"
#include "core/SlideTiming.h"
#include "core/TAdjust.h"
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

class Prompter;
class ProjectHistory;
class TProject;
class TSlideshow;

// The "Photo Effect" dialog without widgets: the chosen effect code of one
// photo (with its camera frames for "Custom"), the transition it comes in
// with and its own display and transition times, its looping live preview,
// and the two commands that give every photo of the album an effect at
// once. Choosing only changes the preview; Accept stores the effect into the
// photo, and the transition and times into it and every other selected photo.
//
// The preview is a slideshow of the one photo at the preview box's size
// (photo 2 s, transition 1 s, margin 20, amplitude 80, the project's frame
// rate, no music); a photo with a transition or transition time of its own
// comes in from black, so that its transition shows. Its end arrives on the rendering
// thread and is handed to the UI thread through `post`; there the finished renderer is stopped and freed, and
// a new one starts 50 ms later, so the effect plays in a loop. Every frame the renderer makes is handed over
// the same way (OnFrame); the last one stays on show between two runs.
//
// Threads: everything here runs on the UI thread (the restart timer too).
class EffectPicker {
    Q_DECLARE_TR_FUNCTIONS(EffectPicker)

public:
    using Post = std::function<void(std::function<void()> work)>;
    static constexpr QSize kPreviewSize{249, 241};
    static constexpr int kRestartDelayMs = 50;
    static constexpr int kCameraRestDelayMs = 250;
    static constexpr int kPreviewPhotoSeconds = 2;
    static constexpr int kPreviewTransitionSeconds = 1;
    static constexpr int kPreviewCutting = 20;
    static constexpr int kPreviewAmplitude = 80;

    EffectPicker(ProjectHistory& history, Prompter& prompter, Post post);
    ~EffectPicker();
    EffectPicker(const EffectPicker&) = delete;
    EffectPicker& operator=(const EffectPicker&) = delete;

    // A photo of the current album whose code changed: its grid icon is redrawn.
    std::function<void(int photo)> OnPhotoChanged;
    // A new preview frame is to be shown (PreviewPicture). UI thread.
    std::function<void()> OnFrame;

    // Opens on a photo: its code, transition, times and camera frames are
    // chosen and the preview starts. `selection` (the grid's selected
    // photos) also takes the transition and times on Accept.
    void Open(int album, int photo, const QList<int>& selection = {});
    bool IsOpen() const { return album_ >= 0; }
    int Code() const { return code_; }
    // A list entry clicked: its code is chosen (0..20, or 21 "Custom") and
    // the preview restarts.
    void Choose(int code);
    int Transition() const { return transition_; }
    void ChooseTransition(int code);
    const SlideTiming::PhotoTimes& Times() const { return times_; }
    // Own times out of range are not taken (the album's stay).
    void SetTimes(const SlideTiming::PhotoTimes& times);
    const CameraMove& Camera() const { return camera_; }
    // The preview restarts once the frames have rested for a moment (a drag
    // changes them many times a second).
    void SetCamera(const CameraMove& camera);
    // The photos the transition and times go to: the selection, or the one photo.
    int PhotosToTime() const { return int(timed_.size()); }
    // The album's own times, which the photo has without its own.
    int AlbumPhotoDuration() const;
    int AlbumTransDuration() const;
    // The working frame the album's video is made on.
    QSize FrameSize() const;
    // The slide composed as the video shows it, at `size`, for the camera
    // frames' editor; handed to `done` on the UI thread (never decoded on it).
    void ComposeForCamera(QSize size, std::function<void(const QImage&)> done);
    // "Set All Photos Effect Use Current Effect" and "Random All Photos
    // Effect": after a Yes, every photo of the album at once (a later Cancel
    // keeps them).
    void SetAllToCurrent();
    void RandomizeAll();
    // "OK": the photo takes the chosen code. Both OK and Cancel then Close.
    void Accept();
    // Stops and frees the preview and lets go of the photo.
    void Close();

    // What the preview shows now: the last frame made, black before the first.
    QImage PreviewPicture() const { return lastPicture_; }
    // How many times the preview has been started since opening.
    int PreviewRuns() const { return previewRuns_; }

private:
    void StartPreview();
    void StopPreview();
    void PreviewEnded(quint64 run);
    void FrameArrived(quint64 run, const QImage& picture);
    // The renderer's slide composer, keeping the composed slide for the next
    // loop: a large photo is decoded once, not at every restart.
    std::function<bool(const QString&, QImage&, const TAdjust&)> ComposeKeepingTheSlide() const;

    // The slide the preview composed last, shared with its renderers.
    struct ComposedSlide {
        std::mutex mutex;
        QString path;
        TAdjust adjust;
        int32_t backColor = 0;
        QImage picture;
    };

    // The codes go to the photos as one step of the history.
    void SetEffects(const QList<int>& photos, const QList<int>& codes, const QString& name);

    ProjectHistory& history_;
    TProject& project_;
    Prompter& prompter_;
    Post post_;
    int album_ = -1;
    int photo_ = -1;
    int code_ = 0;
    int transition_ = 0;
    SlideTiming::PhotoTimes times_;
    CameraMove camera_;
    QList<int> timed_;
    quint64 cameraChange_ = 0;
    quint64 composeRequest_ = 0;
    std::vector<std::future<void>> composing_; // slides composed for the camera editor
    QString path_;
    TAdjust adjust_;
    std::unique_ptr<TSlideshow> preview_;
    std::shared_ptr<ComposedSlide> composed_ = std::make_shared<ComposedSlide>();
    QImage lastPicture_;
    quint64 run_ = 0; // the preview run whose end counts; older ends are dropped
    int previewRuns_ = 0;
    QObject timerContext_; // pending restarts die with it or with Close
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
