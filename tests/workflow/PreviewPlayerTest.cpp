// The preview player without widgets: the panel's state, the menu music, the
// album renderer (the disc's frames, shown at half size) and the return to
// the menu, on the Qt event loop (queued calls and the album-end timer) with
// dummy audio.
#include "workflow/PreviewPlayer.h"
#include "core/EffectCodes.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
#include "media/TBassPlay.h"
#include "production/TDVDMenu.h"
#include "production/TDovodAZI.h"
#include "render/TSlideshow.h"
#include "support/FlatPhoto.h"
#include "support/QueuedPost.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include "support/VideoFrameSsim.h"
#include "support/WaitForEvents.h"
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PreviewPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Short albums: 10 frames a second, one second a photo, cuts.
        project.FrameRate = 10;
        project.AudioLoop = false;
        menuMusic = dir.filePath("menu.wav");
        ASSERT_TRUE(WriteToneWav(menuMusic, 30));
        project.MenuAudios = {menuMusic};
        photo = WriteFlatPhoto(dir.filePath("red.png"), {400, 300}, Qt::red);
        MakePlayer();
    }
    void TearDown() override { player.reset(); }

    void MakePlayer() {
        player =
            std::make_unique<PreviewPlayer>(project, menu, music, QueuedPost(QCoreApplication::instance()));
        player->OnChanged = [this] { menuShownLog.push_back(player->MenuShown()); };
    }
    void AddAlbums(int count, int photoSeconds = 1) {
        for (int album = 0; album < count; ++album)
            project.Albums[size_t(album)].AddPhoto(photo, 0);
        project.SetDurations(photoSeconds, 0);
    }
    qint64 FramesMade() const { return player->AlbumPreview() ? player->AlbumPreview()->FrameIndex() : -1; }
    bool MenuMusicAtStart() const { return music.HasFile() && music.PositionSeconds() < 1.0; }

    QTemporaryDir dir;
    TProject project;
    TDVDMenu menu;
    TBassPlay music;
    QString menuMusic;
    QString photo;
    std::unique_ptr<PreviewPlayer> player;
    std::vector<bool> menuShownLog; // MenuShown() at every OnChanged
};

struct ControlState {
    QString caption;
    QString hint;
    int tag;
    bool enabled;
};

void ExpectControl(const PreviewPlayer::Control& control, const ControlState& expected, const char* what) {
    EXPECT_EQ(control.caption, expected.caption) << what;
    EXPECT_EQ(control.hint, expected.hint) << what;
    EXPECT_EQ(control.tag, expected.tag) << what;
    EXPECT_EQ(control.enabled, expected.enabled) << what;
}

// Off: only power. On with three albums: every button but albums 4 to 9,
// the menu in player mode with its music, editing off. Off again: as at start.
TEST_F(PreviewPlayerTest, PowerOnEnablesTheAlbumButtonsOfTheAlbumsThereAre) {
    AddAlbums(3);
    std::vector<bool> powerLog; // EditingEnabled() at every OnPowerChanged
    player->OnPowerChanged = [&] { powerLog.push_back(player->EditingEnabled()); };
    for (const bool on : {false, true, false}) {
        if (on != player->PoweredOn()) player->Power();
        SCOPED_TRACE(on ? "on" : "off");
        ExpectControl(player->PowerControl(), {on ? "Power OFF" : "Power ON", "", -2, true}, "power");
        ExpectControl(player->MenuControl(), {"Menu", "", -1, on}, "menu");
        ExpectControl(player->PlayControl(), {"Play", "", -2, on}, "play");
        ExpectControl(player->PauseControl(), {"Pause", "", -2, on}, "pause");
        ExpectControl(player->StopControl(), {"Stop", "", -2, on}, "stop");
        EXPECT_FALSE(player->PauseControl().visible);
        ExpectControl(player->AlbumControl(1), {"1", "Play Album 1", 0, on}, "album 1");
        for (int number = 2; number <= 9; ++number)
            ExpectControl(player->AlbumControl(number),
                          {QString::number(number), QString("Play Album  %1").arg(number), number - 1,
                           on && number <= 3},
                          "album");
        EXPECT_EQ(menu.PlayerMode(), on);
        EXPECT_EQ(player->EditingEnabled(), !on);
        EXPECT_TRUE(player->MenuShown());
        EXPECT_EQ(music.HasFile(), on) << "the menu music plays while on";
    }
    EXPECT_EQ(powerLog, (std::vector<bool>{false, true})) << "the window's commands follow the power";
    player->OnPowerChanged = nullptr;
    player->Power();
    player->Album(4);
    EXPECT_FALSE(player->AlbumPlaying()) << "no fourth album";
}

// The album plays without the menu and its music; at its end the menu comes
// back one timer later, with the music from its start.
TEST_F(PreviewPlayerTest, AnAlbumsEndBringsTheMenuBackAfterTheDelay) {
    AddAlbums(2);
    player->Power();
    ASSERT_TRUE(WaitForEvents([&] { return music.PositionSeconds() > 1.2; })) << "the menu music goes on";
    player->Album(1);
    EXPECT_FALSE(player->MenuShown());
    EXPECT_FALSE(music.HasFile()) << "the menu music stops for the album";
    EXPECT_EQ(player->PlayingAlbum(), 1);

    ASSERT_TRUE(WaitForEvents([&] { return player->AlbumEndPending(); }));
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    EXPECT_EQ(FramesMade(), player->AlbumPreview()->FrameCount()) << "the whole album was shown";
    EXPECT_FALSE(player->MenuShown());
    ASSERT_TRUE(WaitForEvents([&] { return player->MenuShown(); }));
    EXPECT_GE(sinceEnd.elapsed(), PreviewPlayer::kAlbumEndDelayMs - 5);
    EXPECT_FALSE(player->AlbumPlaying());
    EXPECT_TRUE(MenuMusicAtStart());
}

// Album 2 during album 1: album 1 ends without a return to the menu.
TEST_F(PreviewPlayerTest, AnotherAlbumDuringAnAlbumPlaysWithoutTheMenu) {
    AddAlbums(2, 3);
    player->Power();
    player->Album(1);
    ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 3; }));
    menuShownLog.clear();
    player->Album(2);
    EXPECT_EQ(player->PlayingAlbum(), 2);
    // Well past the album-end delay, album 2 still plays and the menu never came.
    ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 5; }));
    EXPECT_EQ(player->PlayingAlbum(), 2);
    EXPECT_FALSE(player->AlbumEndPending());
    EXPECT_EQ(std::count(menuShownLog.begin(), menuShownLog.end(), true), 0);
    EXPECT_FALSE(music.HasFile());
}

// Stop: the screen is empty (black) until the menu is back 100 ms later.
TEST_F(PreviewPlayerTest, StopEmptiesTheScreenThenTheMenuComesBack) {
    AddAlbums(1, 5);
    player->Power();
    player->Album(1);
    ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 10; }));
    player->Stop();
    EXPECT_FALSE(player->AlbumPlaying());
    EXPECT_FALSE(player->MenuShown());
    const QImage screen = player->ScreenPicture();
    EXPECT_EQ(screen.size(), PreviewPlayer::kScreenSize);
    EXPECT_EQ(screen.pixel(180, 135), qRgb(0, 0, 0)) << "nothing shown while the menu is on its way";
    ASSERT_TRUE(WaitForEvents([&] { return player->MenuShown(); }));
    EXPECT_TRUE(MenuMusicAtStart());
    EXPECT_TRUE(player->PoweredOn());
}

// Power off during an album: it stops, the menu is back in edit mode, and no
// menu music or return to the menu follows.
TEST_F(PreviewPlayerTest, PowerOffWhilePlayingEndsTheAlbumWithoutTheMenuMusic) {
    AddAlbums(1, 5);
    player->Power();
    player->Album(1);
    ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 3; }));
    player->Power();
    EXPECT_FALSE(player->PoweredOn());
    EXPECT_FALSE(player->AlbumPlaying());
    EXPECT_TRUE(player->MenuShown());
    EXPECT_FALSE(menu.PlayerMode());
    EXPECT_TRUE(player->EditingEnabled());
    const size_t changes = menuShownLog.size();
    EXPECT_FALSE(WaitForEvents([&] { return music.HasFile() || player->AlbumEndPending(); }, 400));
    EXPECT_EQ(menuShownLog.size(), changes) << "nothing happens after power off";
}

// Play on the menu does nothing; during an album it starts album 1 again;
// after Pause it resumes the album where it stood.
TEST_F(PreviewPlayerTest, PlayRestartsAlbumOneOrResumes) {
    AddAlbums(2, 5);
    player->Power();
    player->Play();
    EXPECT_FALSE(player->AlbumPlaying());
    EXPECT_TRUE(player->MenuShown());
    EXPECT_TRUE(music.HasFile());

    player->Album(2);
    ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 5; }));
    player->Play();
    EXPECT_EQ(player->PlayingAlbum(), 1);
    EXPECT_LT(FramesMade(), 5) << "album 1 from its start";

    ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 3; }));
    player->Pause();
    const TSlideshow* paused = player->AlbumPreview();
    EXPECT_TRUE(paused->Pause());
    player->Play();
    EXPECT_EQ(player->AlbumPreview(), paused) << "the same run goes on";
    EXPECT_FALSE(paused->Pause());
    const qint64 at = FramesMade();
    EXPECT_TRUE(WaitForEvents([&] { return FramesMade() > at; }));
}

// The album at half size in the menu area, black around the photo whatever
// the background colour: NTSC 320 x 240 at (20, 15), PAL 360 x 270 at (0, 0).
TEST_F(PreviewPlayerTest, AlbumPlaysAtHalfSizeOnBlack) {
    const struct {
        bool pal;
        QRect area;
    } cases[] = {{false, {20, 15, 320, 240}}, {true, {0, 0, 360, 270}}};
    project.BackColor = 0xFFFFFF;
    AddAlbums(1, 3);
    for (const auto& format : cases) {
        SCOPED_TRACE(format.pal ? "PAL" : "NTSC");
        project.Format =
            format.pal ? VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard) : VideoFormat();
        MakePlayer();
        player->Power();
        player->Album(1);
        EXPECT_EQ(PreviewPlayer::PreviewArea(project.Format), format.area);
        const TSlideshow& show = *player->AlbumPreview();
        EXPECT_EQ(QSize(show.Width, show.Height), project.Format.FrameSize()) << "shown at half size";
        EXPECT_EQ(show.BackColor, 0);
        ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 10; })) << "the photo is up";
        const QImage screen = player->ScreenPicture();
        const QRect area = format.area;
        EXPECT_EQ(screen.pixel(area.left() + 2, area.top() + 2), qRgb(0, 0, 0)) << "margin";
        EXPECT_EQ(screen.pixel(area.right() - 2, area.bottom() - 2), qRgb(0, 0, 0)) << "margin";
        EXPECT_EQ(screen.pixel(area.center()), qRgb(255, 0, 0)) << "the photo";
        if (!format.pal) {
            EXPECT_EQ(screen.pixel(5, 5), qRgb(0, 0, 0)) << "border";
        }
        player.reset();
    }
}

// A 16:9 album fills the album screen, which is the half-scale 16:9 menu's
// place: 427 x 240 (NTSC) or 512 x 288 (PAL), the photo in the middle.
TEST_F(PreviewPlayerTest, WideAlbumsFillTheWiderScreen) {
    const struct {
        VideoFormat::System system;
        QSize screen;
    } cases[] = {{VideoFormat::System::Ntsc, {427, 240}}, {VideoFormat::System::Pal, {512, 288}}};
    AddAlbums(1, 3);
    for (const auto& format : cases) {
        project.Format = VideoFormat(format.system, VideoFormat::Aspect::Wide);
        SCOPED_TRACE(qPrintable(project.Format.SystemName()));
        MakePlayer();
        player->Power();
        player->Album(1);
        EXPECT_EQ(PreviewPlayer::PreviewArea(project.Format), QRect(QPoint(0, 0), format.screen));
        const TSlideshow& show = *player->AlbumPreview();
        EXPECT_EQ(QSize(show.Width, show.Height), project.Format.FrameSize()) << "shown at half size";
        ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 10; })) << "the photo is up";
        const QImage screen = player->ScreenPicture();
        EXPECT_EQ(screen.size(), format.screen);
        EXPECT_EQ(screen.pixel(screen.rect().center()), qRgb(255, 0, 0)) << "the photo";
        player.reset();
    }
}

// The video format changed in the settings while an NTSC album plays: the
// album goes on at its size, centred where it was, not in a PAL corner.
TEST_F(PreviewPlayerTest, AFormatChangeDuringAnAlbumLeavesItsFrameInPlace) {
    AddAlbums(1, 3);
    player->Power();
    player->Album(1);
    ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 10; })) << "the photo is up";
    project.Format = VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard);
    const QImage screen = player->ScreenPicture();
    const QRect ntsc(20, 15, 320, 240);
    EXPECT_EQ(screen.pixel(5, 5), qRgb(0, 0, 0)) << "border";
    EXPECT_EQ(screen.pixel(ntsc.center()), qRgb(255, 0, 0)) << "the photo";
    EXPECT_EQ(screen.pixel(ntsc.right() - 2, ntsc.bottom() - 2), qRgb(0, 0, 0)) << "margin";
    EXPECT_EQ(screen.pixel(ntsc.right() + 5, ntsc.center().y()), qRgb(0, 0, 0)) << "border";
}

// Releasing the mouse over an album's button on the menu in player mode
// plays that album; in edit mode nothing is played.
// The player goes while an album plays, and while the end of a stopped
// album is on its way: nothing of it runs later.
TEST_F(PreviewPlayerTest, DestroyingThePlayerWhilePlayingIsSafe) {
    AddAlbums(1, 5);
    player->Power();
    player->Album(1);
    ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 2; }));
    player.reset();
    EXPECT_FALSE(music.HasFile());
    EXPECT_FALSE(menu.PlayerMode());

    MakePlayer();
    player->Power();
    player->Album(1);
    ASSERT_TRUE(WaitForEvents([&] { return FramesMade() >= 2; }));
    player->Stop(); // its end event is queued now
    player.reset();
    EXPECT_FALSE(WaitForEvents([&] { return music.HasFile(); }, 300));
}

} // namespace

namespace {

// A picture with soft shapes and fine detail, as photographs have: gradients
// to judge the move by, rings and lines to judge its sharpness.
QImage DetailedPhoto(QSize size) {
    QImage photo(size, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(1, QColor(230, 190, 120));
    painter.fillRect(photo.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        QRadialGradient ball(QPointF(size.width() * (i % 4 + 0.5) / 4, size.height() * (i / 4 + 0.5) / 3),
                             size.height() / 7.0);
        ball.setColorAt(0, QColor::fromHsv(i * 30, 180, 250));
        ball.setColorAt(1, QColor::fromHsv(i * 30, 220, 90));
        painter.setBrush(ball);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawEllipse(ball.center(), size.height() / 7.0, size.height() / 7.0);
    }
    painter.setPen(QPen(QColor(20, 20, 20), 2));
    for (int x = 0; x < size.width(); x += 40)
        painter.drawLine(x, size.height() * 0.8, x + 20, size.height());
    return photo;
}

} // namespace

// A custom camera move looks the same in the player as on the disc: at its
// start, middle and end the player's frame and the album video's frame,
// scaled to the player's size, agree (SSIM; MPEG-2 at the DVD rate keeps
// about 0.98 of this picture's fine lines itself). Drawn at half size with
// the full frame's margin and motion, the player showed 0.5 to 0.8; with
// them halved, 0.93 to 0.95 (a close move enlarged half the detail).
TEST(PreviewAgainstAlbum, ACustomMoveLooksTheSameInThePlayerAsOnTheDisc) {
    TempEnvironment env;
    QTemporaryDir work;
    TDovodAZI production;
    production.SetDurations(3, 1);
    production.SetWorkFolder(work.path());
    const QString path = work.filePath("detailed.png");
    ASSERT_TRUE(DetailedPhoto({1600, 1200}).save(path));
    TSlide slide{.Path = path, .Effect = EffectCodes::kCustom};
    slide.Camera = {{0.05, 0.1, 0.45}, {0.4, 0.35, 0.6}};
    TSlideLists& album = production.Albums[0];
    album.InsertSlide(0, slide);
    album.Musics.clear();

    production.RunMode = 1;
    production.Resume();
    production.WaitUntilIdle();
    ASSERT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();
    const QString video = work.filePath("album0.mpg");

    // The photo is fully in from frame 15 + 30 (the lead-in and the fade)
    // for 60 frames; its move spans the fade in, those frames and the fade out.
    const int fps = production.FrameRate;
    const std::vector<int> wanted{fps / 2 + fps, fps / 2 + fps * 5 / 2, fps / 2 + fps * 4 - 1};
    SlideFrameSource player(PreviewPlayer::Timeline(production, 1));
    std::vector<QImage> shown;
    QImage frame;
    for (int index = 0; player.NextFrame(frame); ++index)
        if (std::find(wanted.begin(), wanted.end(), index) != wanted.end())
            shown.push_back(PreviewPlayer::ScreenFrame(frame));
    ASSERT_EQ(shown.size(), wanted.size());
    EXPECT_EQ(shown[0].size(), PreviewPlayer::PreviewArea(production.Format).size());
    EXPECT_NE(shown[0], shown[1]) << "the camera moves";
    for (size_t i = 0; i < wanted.size(); ++i)
        EXPECT_GE(VideoFrameSsim(video, wanted[i], shown[i], work.path()), 0.97) << "frame " << wanted[i];
}
