#pragma once
#include "core/TAdjust.h"
#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class Prompter;
class TProject;
class TSlideshow;

// The "Photo Effect" dialog without widgets: the chosen effect code of one
// photo, its looping live preview, and the two commands that give every photo
// of the album an effect at once. Picking a code only changes the preview;
// Accept stores it into the photo.
//
// The preview is a slideshow of the one photo at the preview box's size
// (photo 2 s, transition 1 s, margin 20, amplitude 80, the project's frame
// rate, no music). Its end arrives on the rendering thread and is handed to
// the UI thread through `post`; there the finished renderer is stopped and
// freed, and a new one starts 50 ms later, so the effect plays in a loop.
// Every frame the renderer makes is handed over the same way (OnFrame); the
// last one stays on show between two runs.
//
// Threads: everything here runs on the UI thread (the restart timer too).
class EffectPicker {
    Q_DECLARE_TR_FUNCTIONS(EffectPicker)

public:
    using Post = std::function<void(std::function<void()> work)>;
    static constexpr QSize kPreviewSize{249, 241};
    static constexpr int kRestartDelayMs = 50;
    static constexpr int kPreviewPhotoSeconds = 2;
    static constexpr int kPreviewTransitionSeconds = 1;
    static constexpr int kPreviewCutting = 20;
    static constexpr int kPreviewAmplitude = 80;

    EffectPicker(TProject& project, Prompter& prompter, Post post);
    ~EffectPicker();
    EffectPicker(const EffectPicker&) = delete;
    EffectPicker& operator=(const EffectPicker&) = delete;

    // A photo of the current album whose code changed: its grid icon is redrawn.
    std::function<void(int photo)> OnPhotoChanged;
    // A new preview frame is to be shown (PreviewPicture). UI thread.
    std::function<void()> OnFrame;

    // Opens on a photo: its code is chosen and the preview starts.
    void Open(int album, int photo);
    bool IsOpen() const { return album_ >= 0; }
    int Code() const { return code_; }
    // A list entry clicked: its code is chosen and the preview restarts.
    void Choose(int code);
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

    TProject& project_;
    Prompter& prompter_;
    Post post_;
    int album_ = -1;
    int photo_ = -1;
    int code_ = 0;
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
