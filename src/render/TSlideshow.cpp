#include "render/TSlideshow.h"
#include "core/AppPaths.h"
#include "render/WindowsColor.h"
#include <QFileInfo>
#include <QPainter>

TSlideshow::TSlideshow() : BlankMusicFile(AppPaths::MusicFile("blank.mp3")) {}

TSlideshow::~TSlideshow() {
    if (trans_) trans_->Terminate();
    cancel_ = true;
    trans_.reset();
    clock_.reset();
}

qint64 TSlideshow::FrameCount() const {
    return SlideFrameSource::FrameCount(static_cast<int>(Photos.size()), PhotoDuration, TransDuration,
                                        FrameRate);
}

void TSlideshow::Start() {
    trans_.reset();
    clock_.reset();
    cancel_ = false;
    frameIndex_ = 0;
    showing_ = OnScreen;
    trans_ = std::make_unique<TTrans>();
    TTrans& trans = *trans_;
    trans.Slides = {Photos,    Transitions,          Adjusts, BackColor, PhotoDuration, TransDuration,
                    FrameRate, QSize(Width, Height), Cutting, Amplitude, OnScreen};
    trans.Musics = Musics;
    trans.AudioLoop = AudioLoop;
    trans.Preview = OnScreen;
    trans.OutputFile = OutputFile;
    trans.VideoFormat = VideoFormat;
    trans.BlankMusicFile = BlankMusicFile;
    trans.CancelFlag = &cancel_;
    trans.FrameCounter = &frameIndex_;
    trans.SetPause(pause_);
    if (OnScreen) trans.OnSaveFrameDone = [this](TTrans&, qint64, const QImage& frame) { SaveBmp(frame); };
    if (Async) {
        trans.OnFinished = [this](TTrans&) { OnEndOne2(); };
        if (OnScreen && !Musics.isEmpty() && QFileInfo(Musics.front()).isFile()) {
            trans.MusicStream = AudioLibrary::OpenStream(Musics.front());
            if (trans.MusicStream) AudioLibrary::Play(trans.MusicStream);
        }
    }
    clock_ = std::make_unique<TClock>([this] { OnTimer(); });
    trans.Resume();
    if (!Async) {
        trans.WaitFor();
        clock_->Stop();
    }
}

void TSlideshow::Stop() {
    cancel_ = true;
    if (!trans_) return;
    trans_->Terminate();
    trans_->WaitFor();
    if (clock_) clock_->Stop();
}

void TSlideshow::RequestStop() {
    cancel_ = true;
    if (trans_) trans_->Terminate();
}

void TSlideshow::SetPause(bool pause) {
    pause_ = pause;
    if (!trans_) return;
    trans_->SetPause(pause);
    if (OnScreen && !Musics.isEmpty() && QFileInfo(Musics.front()).isFile()) trans_->PauseMusic(pause);
}

EncoderResult TSlideshow::Result() const {
    return trans_ ? trans_->Result() : EncoderResult{};
}

void TSlideshow::OnTimer() {
    const qint64 total = FrameCount();
    if (OnProcess && total != 0) OnProcess(*this, frameIndex_, static_cast<int>(frameIndex_ * 100 / total));
}

// End of an asynchronous run, on the rendering thread after the driver ended.
void TSlideshow::OnEndOne2() {
    if (clock_) clock_->RequestStop();
    const qint64 total = FrameCount();
    if (OnProcess && total != 0) OnProcess(*this, total, 100);
    if (OnEndOne) OnEndOne(*this);
    if (OnScreen && !Musics.isEmpty()) trans_->StopMusic();
    showing_ = false;
}

void TSlideshow::SaveBmp(const QImage& frame) {
    if (!showing_) return;
    {
        std::lock_guard lock(frameMutex_);
        lastFrame_ = frame.copy();
    }
    if (OnRepaint) OnRepaint(*this);
}

QImage TSlideshow::Picture() const {
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(WindowsColorToRgb(BackColor));
    std::lock_guard lock(frameMutex_);
    if (!showing_ || lastFrame_.isNull()) return picture;
    QPainter painter(&picture);
    painter.drawImage((Width - lastFrame_.width()) / 2, (Height - lastFrame_.height()) / 2, lastFrame_);
    return picture;
}
