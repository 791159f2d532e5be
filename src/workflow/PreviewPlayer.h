#pragma once
#include "render/SlideFrameSource.h"
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTimer>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

class TBassPlay;
class TDVDMenu;
class TProject;
class VideoFormat;
class TSlideshow;

// The "Player:" panel of the "Edit Menu" page without widgets: a remote
// control that plays the disc before anything is written. Power on puts the
// menu control into player mode with the menu music; an album button plays
// that album at half the frame size in the menu area (the menu hidden), and
// 100 ms after the album ends or is stopped the menu comes back with its
// music from the start. The panel, the menu area and the page's editing
// commands follow the state read from here.
//
// Threads: every command runs on the UI thread, and so do OnChanged and
// OnFrame. The album renderer's events arrive on its own thread and are
// handed over through `post` (a queued call onto the UI thread).
class PreviewPlayer {
    Q_DECLARE_TR_FUNCTIONS(PreviewPlayer)

public:
    using Post = std::function<void(std::function<void()> work)>;
    static constexpr int kAlbums = 9;
    static constexpr int kAlbumEndDelayMs = 100;
    // The menu area of the page: the menu control's place at half scale.
    static constexpr QSize kScreenSize{360, 270};

    // What the panel shows of one of its buttons.
    struct Control {
        QString caption;
        QString hint;
        int tag = -2;
        bool enabled = false;
        bool visible = true;
    };

    PreviewPlayer(TProject& project, TDVDMenu& menu, TBassPlay& music, Post post);
    // Stops the album and the menu music without raising OnChanged.
    ~PreviewPlayer();
    PreviewPlayer(const PreviewPlayer&) = delete;
    PreviewPlayer& operator=(const PreviewPlayer&) = delete;

    // The panel, the menu's visibility or the editing state changed.
    std::function<void()> OnChanged;
    // The playing album has a new frame to show.
    std::function<void()> OnFrame;
    // The power was switched: the window's commands that change the project
    // or the settings follow EditingEnabled().
    std::function<void()> OnPowerChanged;

    // The panel's commands. Album takes 1..9.
    void Power();
    void Menu();
    void Album(int number);
    void Play();
    void Pause();
    void Stop();

    bool PoweredOn() const { return poweredOn_; }
    // The page's editing commands are usable only while the power is off.
    bool EditingEnabled() const { return !poweredOn_; }
    // The menu control is shown (else the album screen is).
    bool MenuShown() const { return menuShown_; }
    bool AlbumPlaying() const { return preview_ != nullptr; }
    // The album being played (1..9), 0 for none.
    int PlayingAlbum() const { return preview_ ? playingAlbum_ : 0; }
    bool AlbumEndPending() const { return albumEndTimer_.isActive(); }

    const Control& PowerControl() const { return power_; }
    const Control& MenuControl() const { return menu_; }
    const Control& AlbumControl(int number) const { return albums_.at(size_t(number - 1)); }
    const Control& PlayControl() const { return play_; }
    const Control& PauseControl() const { return pause_; }
    const Control& StopControl() const { return stop_; }

    // Where the album's frames go in the menu area: 360 x 270 at (0, 0) for
    // PAL, 320 x 240 at (20, 15) for NTSC; the whole screen for 16:9.
    static QRect PreviewArea(const VideoFormat& format);
    // The album screen: kScreenSize for 4:3, the half-scale 16:9 frame (the
    // menu's place) for 16:9.
    static QSize ScreenSize(const VideoFormat& format);
    QSize ScreenSize() const;
    // What album `number` (1..9) plays: the frames the disc gets, but on
    // black; the screen shows them at half size.
    static SlideFrameSource::Input Timeline(const TProject& project, int number);
    // A frame of the timeline as the screen shows it.
    static QImage ScreenFrame(const QImage& frame);
    // The menu area while the album screen is shown: black, with the album's
    // current frame in PreviewArea() when one plays.
    QImage ScreenPicture() const;
    // The playing album's renderer, for tests and benchmarks; null without one.
    const TSlideshow* AlbumPreview() const { return preview_.get(); }

private:
    void SetPowerOn(bool on);
    void EnableControls(bool on);
    void StopMenuMusic();
    void PlayMenuMusic();
    QString MenuMusicFile() const;
    void EndAlbumPreview();
    void StartAlbum(int number);
    void AlbumEnded(quint64 run);
    void Changed();

    TProject& project_;
    TDVDMenu& menuControl_;
    TBassPlay& music_;
    Post post_;
    bool poweredOn_ = false;
    bool menuShown_ = true;
    Control power_;
    Control menu_;
    std::array<Control, kAlbums> albums_;
    Control play_;
    Control pause_;
    Control stop_;
    std::unique_ptr<TSlideshow> preview_;
    int playingAlbum_ = 0;
    // The run whose end counts; ends of runs ended by the player are dropped.
    quint64 run_ = 0;
    QTimer albumEndTimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<std::atomic<bool>> framePending_ = std::make_shared<std::atomic<bool>>(false);
};
