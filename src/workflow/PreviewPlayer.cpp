#include "workflow/PreviewPlayer.h"
#include "core/TProject.h"
#include "media/TBassPlay.h"
#include "production/TDVDMenu.h"
#include "render/SlideFrameSource.h"
#include "render/TSlideshow.h"
#include <QFileInfo>
#include <QPainter>

PreviewPlayer::PreviewPlayer(TProject& project, TDVDMenu& menu, TBassPlay& music, Post post)
    : project_(project), menuControl_(menu), music_(music), post_(std::move(post)) {
    power_ = {tr("Power ON"), {}, -2, true, true};
    menu_ = {tr("Menu"), {}, -1, false, true};
    for (int i = 0; i < kAlbums; ++i) {
        // Album 1's hint has one blank, the others two.
        const QString hint = i == 0 ? tr("Play Album 1") : tr("Play Album  %1").arg(i + 1);
        albums_[size_t(i)] = {QString::number(i + 1), hint, i, false, true};
    }
    play_ = {tr("Play"), {}, -2, false, true};
    pause_ = {tr("Pause"), {}, -2, false, false};
    stop_ = {tr("Stop"), {}, -2, false, true};
    albumEndTimer_.setSingleShot(true);
    albumEndTimer_.setInterval(kAlbumEndDelayMs);
    albumEndTimer_.setTimerType(Qt::PreciseTimer);
    albumEndTimer_.callOnTimeout([this] { Menu(); });
}

PreviewPlayer::~PreviewPlayer() {
    albumEndTimer_.stop();
    ++run_;
    if (preview_) preview_->DetachEvents();
    preview_.reset();
    if (poweredOn_) {
        StopMenuMusic();
        menuControl_.SetPlayerMode(false);
    }
}

QRect PreviewPlayer::PreviewArea(const VideoFormat& format) {
    const QSize half = format.FrameSize() / 2;
    const QSize screen = ScreenSize(format);
    return QRect(QPoint((screen.width() - half.width()) / 2, (screen.height() - half.height()) / 2), half);
}

QSize PreviewPlayer::ScreenSize(const VideoFormat& format) {
    return format.IsWide() ? format.FrameSize() / 2 : kScreenSize;
}

QSize PreviewPlayer::ScreenSize() const {
    return ScreenSize(project_.Format);
}

void PreviewPlayer::Power() {
    SetPowerOn(!poweredOn_);
}

void PreviewPlayer::SetPowerOn(bool on) {
    poweredOn_ = on;
    if (OnPowerChanged) OnPowerChanged();
    menuControl_.SetPlayerMode(on);
    menuControl_.RefreshMenu();
    EnableControls(on);
    power_.caption = on ? tr("Power OFF") : tr("Power ON");
    if (on) {
        Menu();
        return;
    }
    // Off: the album ends without a return to the menu, which stays shown
    // in edit mode; the menu music ends too.
    albumEndTimer_.stop();
    EndAlbumPreview();
    StopMenuMusic();
    menuShown_ = true;
    Changed();
}

// On: every button, then the album buttons past the album count are
// disabled again. Off: only the power stays.
void PreviewPlayer::EnableControls(bool on) {
    const int albumCount = project_.AlbumCount();
    menu_.enabled = on;
    for (int i = 0; i < kAlbums; ++i)
        albums_[size_t(i)].enabled = on && i < albumCount;
    play_.enabled = on;
    pause_.enabled = on;
    stop_.enabled = on;
}

void PreviewPlayer::Menu() {
    if (!poweredOn_) return;
    albumEndTimer_.stop();
    StopMenuMusic();
    menuShown_ = true;
    menuControl_.RefreshMenu(); // without the band of the button last pointed at
    EndAlbumPreview();
    PlayMenuMusic();
    Changed();
}

void PreviewPlayer::Album(int number) {
    if (!poweredOn_ || number < 1 || number > kAlbums || !albums_[size_t(number - 1)].enabled) return;
    albumEndTimer_.stop();
    StopMenuMusic();
    menuShown_ = false;
    EndAlbumPreview();
    StartAlbum(number);
    Changed();
}

void PreviewPlayer::Play() {
    if (!preview_) return;
    if (preview_->Pause()) {
        preview_->SetPause(false);
        return;
    }
    Album(1);
}

void PreviewPlayer::Pause() {
    if (preview_) preview_->SetPause(!preview_->Pause());
}

// The renderer's end event stays attached: it brings the menu back.
void PreviewPlayer::Stop() {
    StopMenuMusic();
    if (!preview_) return;
    preview_->Stop();
    preview_.reset();
    Changed();
}

QString PreviewPlayer::MenuMusicFile() const {
    if (project_.MenuAudios.isEmpty() || !QFileInfo(project_.MenuAudios.front()).isFile()) return {};
    return project_.MenuAudios.front();
}

void PreviewPlayer::StopMenuMusic() {
    if (!MenuMusicFile().isEmpty()) music_.Stop();
}

void PreviewPlayer::PlayMenuMusic() {
    const QString file = MenuMusicFile();
    if (!file.isEmpty()) music_.Play(file);
}

// Ends the album without its end event: no return to the menu follows.
void PreviewPlayer::EndAlbumPreview() {
    ++run_; // an end already on its way to this thread is dropped
    if (!preview_) return;
    preview_->DetachEvents();
    preview_->Stop();
    preview_.reset();
}

SlideFrameSource::Input PreviewPlayer::Timeline(const TProject& project, int number) {
    // The disc's own frames, shown at half size: drawn at half size, a zoom
    // or a close custom move would enlarge a picture of half the detail.
    SlideFrameSource::Look look = SlideFrameSource::LookOf(project);
    look.backColor = 0; // the preview is black around the photos whatever the setting
    return SlideFrameSource::ForAlbum(project.Albums[size_t(number - 1)], look);
}

QImage PreviewPlayer::ScreenFrame(const QImage& frame) {
    return frame.scaled(frame.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PreviewPlayer::StartAlbum(int number) {
    const TSlideLists& album = project_.Albums[size_t(number - 1)];
    preview_ = std::make_unique<TSlideshow>();
    playingAlbum_ = number;
    TSlideshow& show = *preview_;
    show.SetTimeline(Timeline(project_, number));
    show.Musics = album.Musics;
    show.AudioLoop = project_.AudioLoop;
    show.OnScreen = true;
    show.Async = true;
    const quint64 run = run_;
    std::weak_ptr<bool> alive = alive_;
    show.OnEndOne = [this, alive, run](TSlideshow&) {
        post_([this, alive, run] {
            if (alive.lock()) AlbumEnded(run);
        });
    };
    // One repaint waits on the UI thread at a time; later frames join it.
    show.OnRepaint = [this, alive, pending = framePending_](TSlideshow&) {
        if (pending->exchange(true)) return;
        post_([this, alive, pending] {
            pending->store(false);
            if (alive.lock() && OnFrame) OnFrame();
        });
    };
    show.Start();
}

// On the UI thread: the album of `run` has ended or was stopped.
void PreviewPlayer::AlbumEnded(quint64 run) {
    if (run != run_ || !poweredOn_) return;
    albumEndTimer_.start();
}

QImage PreviewPlayer::ScreenPicture() const {
    const QSize screenSize = ScreenSize();
    QImage screen(screenSize, QImage::Format_RGB32);
    screen.fill(Qt::black);
    if (!preview_) return screen;
    // Centred by the size the album plays at, which is the format's at its
    // start: a format changed in the settings meanwhile moves nothing.
    const QImage picture = ScreenFrame(preview_->Picture());
    const QPoint at((screenSize.width() - picture.width()) / 2, (screenSize.height() - picture.height()) / 2);
    QPainter painter(&screen);
    painter.drawImage(at, picture);
    return screen;
}

void PreviewPlayer::Changed() {
    if (OnChanged) OnChanged();
}
