/*
 * Drives one run of an album at a time: Start copies the inputs into a fresh TTrans, which renders
 * on its own thread, and into a TClock that reports progress once a second. Events go through a
 * per-run RunEvents whose gate DetachEvents closes. frameIndex_ is the counter the renderer
 * advances. In preview, each rendered frame is copied into lastFrame_ under frameMutex_, and
 * Picture reads it there for the owner's thread. Synchronous runs block in Start; asynchronous
 * ones end in OnEndOne2 on the rendering thread.
 */
#include "render/TSlideshow.h"
#include "core/AppPaths.h"
#include "render/WindowsColor.h"
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

TSlideshow::TSlideshow() : BlankMusicFile(AppPaths::MusicFile("blank.mp3")) {}

TSlideshow::~TSlideshow() {
    EndRun();
}

// Counts from the current members, which may differ from what a running renderer took at Start.
qint64 TSlideshow::FrameCount() const {
    return SlideFrameSource::FrameCount(Timeline());
}

void TSlideshow::SetTimeline(const SlideFrameSource::Input& timeline) {
    Slides = timeline.slides;
    BackColor = timeline.backColor;
    PhotoDuration = timeline.photoDuration;
    TransDuration = timeline.transDuration;
    FrameRate = timeline.frameRate;
    Width = timeline.frameSize.width();
    Height = timeline.frameSize.height();
    LayoutSize = timeline.layoutSize;
    Cutting = timeline.cutting;
    Amplitude = timeline.amplitude;
}

SlideFrameSource::Input TSlideshow::Timeline() const {
    return {.slides = Slides,
            .backColor = BackColor,
            .photoDuration = PhotoDuration,
            .transDuration = TransDuration,
            .frameRate = FrameRate,
            .frameSize = QSize(Width, Height),
            .cutting = Cutting,
            .amplitude = Amplitude,
            .half = OnScreen,
            .layoutSize = LayoutSize};
}

// Ends the current run, if any, without its events: nothing of it is left.
void TSlideshow::EndRun() {
    // Events are closed first so that nothing of the old run reaches the owner. Resetting trans_
    // then runs its destructor, which joins the rendering thread. Worker lambdas keep their own
    // share of the RunEvents.
    DetachEvents();
    if (trans_) trans_->Terminate();
    trans_.reset();
    clock_.reset();
    events_.reset();
}

void TSlideshow::Start() {
    EndRun();
    frameIndex_ = 0;
    showing_ = OnScreen;
    // A new RunEvents per run: callbacks of an old run hold only its own copy, so later writes to
    // OnProcess and the others never reach them.
    auto events = std::make_shared<RunEvents>();
    events->onProcess = OnProcess;
    events->onEndOne = OnEndOne;
    events->onRepaint = OnRepaint;
    events->frameCount = FrameCount();
    events_ = events;

    trans_ = std::make_unique<TTrans>();
    TTrans& trans = *trans_;
    trans.Slides = Timeline();
    trans.Musics = Musics;
    trans.AudioLoop = AudioLoop;
    trans.Preview = OnScreen;
    trans.OutputFile = OutputFile;
    trans.Format = Format;
    trans.VideoBitRate = VideoBitRate;
    trans.HdVideo = HdVideo;
    trans.BlankMusicFile = BlankMusicFile;
    trans.Compose = Compose;
    trans.OwnerStop = StopToken;
    // The renderer resets this counter to 0 and counts frames into it; OnTimer and FrameIndex read
    // it.
    trans.FrameCounter = &frameIndex_;
    // A pause set before Start carries into the new run.
    trans.SetPause(pause_);
    if (OnScreen)
        trans.OnSaveFrameDone = [this, events](TTrans&, qint64, const QImage& frame) {
            SaveBmp(frame, *events);
        };
    if (Async) {
        trans.OnFinished = [this, events](TTrans& sender) { OnEndOne2(sender, *events); };
        // The first song is opened here only when its file exists; from then on TTrans owns and
        // releases the stream.
        if (OnScreen && !Musics.isEmpty() && QFileInfo(Musics.front()).isFile()) {
            trans.MusicStream = AudioLibrary::OpenStream(Musics.front());
            if (trans.MusicStream) AudioLibrary::Play(trans.MusicStream);
        }
    }
    clock_ = std::make_unique<TClock>([this, events] { OnTimer(*events); });
    trans.Resume();
    // Synchronous runs set no OnFinished, so no end event or final 100 is raised; Start just
    // waits, then stops the clock.
    if (!Async) {
        trans.WaitFor();
        clock_->Stop();
    }
}

void TSlideshow::Stop() {
    if (!trans_) return;
    trans_->Terminate();
    // WaitFor waits for finished_, which Execute sets only after its events return, so waiting
    // from inside one would never end.
    if (trans_->IsCurrentThread()) return; // from an event of the renderer: it ends after the event
    trans_->WaitFor();
    if (clock_) clock_->Stop(); // from the clock's own event this does not wait
}

void TSlideshow::RequestStop() {
    if (trans_) trans_->Terminate();
}

void TSlideshow::DetachEvents() {
    if (events_) events_->gate.Close();
}

// Resuming: the music first, so that a slide start that follows at once finds
// the song playing; pausing: the renderer first, for the same reason.
void TSlideshow::SetPause(bool pause) {
    pause_ = pause;
    if (!trans_) return;
    // The same test Start uses to decide whether a music stream was opened.
    const bool withMusic = OnScreen && !Musics.isEmpty() && QFileInfo(Musics.front()).isFile();
    if (!pause && withMusic) trans_->PauseMusic(false);
    trans_->SetPause(pause);
    if (pause && withMusic) trans_->PauseMusic(true);
}

EncoderResult TSlideshow::Result() const {
    return trans_ ? trans_->Result() : EncoderResult{};
}

QStringList TSlideshow::SkippedMusic() const {
    return trans_ ? trans_->SkippedMusic() : QStringList();
}

QStringList TSlideshow::SkippedPhotos() const {
    return trans_ ? trans_->SkippedPhotos() : QStringList();
}

int TSlideshow::CurrentMusic() const {
    return trans_ ? trans_->CurrentMusic() : -1;
}

void TSlideshow::OnTimer(RunEvents& events) {
    // Guards the division below.
    if (events.frameCount == 0) return;
    // The last frames are rendered before the encoder has written them: 100
    // belongs to the end of the run alone.
    const int percent = static_cast<int>(std::min<qint64>(frameIndex_ * 100 / events.frameCount, 99));
    events.gate.Raise([&] {
        if (events.onProcess) events.onProcess(*this, frameIndex_, percent);
    });
}

// End of an asynchronous run, on the rendering thread after the driver ended.
void TSlideshow::OnEndOne2(TTrans& trans, RunEvents& events) {
    // Only requests the stop: this runs on the rendering thread and must not wait for the clock.
    if (clock_) clock_->RequestStop();
    // The final 100 is skipped for an empty album, as OnTimer skips every tick then.
    if (events.frameCount != 0)
        events.gate.Raise([&] {
            if (events.onProcess) events.onProcess(*this, events.frameCount, 100);
        });
    events.gate.Raise([&] {
        if (events.onEndOne) events.onEndOne(*this);
    });
    trans.StopMusic();
    // From here SaveBmp drops frames and Picture falls back to the background.
    showing_ = false;
}

void TSlideshow::SaveBmp(const QImage& frame, RunEvents& events) {
    if (!showing_) return;
    {
        std::lock_guard lock(frameMutex_);
        // A deep copy, so lastFrame_ does not share pixels with the frame the renderer draws next.
        lastFrame_ = frame.copy();
    }
    events.gate.Raise([&] {
        if (events.onRepaint) events.onRepaint(*this);
    });
}

QImage TSlideshow::Picture() const {
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(WindowsColorToRgb(BackColor));
    std::lock_guard lock(frameMutex_);
    if (!showing_ || lastFrame_.isNull()) return picture;
    QPainter painter(&picture);
    // Centred: a 600-wide frame on a 640-wide picture starts at x = 20; a larger frame gets a
    // negative offset and is cut at both sides.
    painter.drawImage((Width - lastFrame_.width()) / 2, (Height - lastFrame_.height()) / 2, lastFrame_);
    return picture;
}
