/*
 * Runs whole DVD productions through TDovodAZI, with the real encoders and authoring tools, and
 * checks the discs with lsdvd, ffmpeg and a DVD navigator. The fixture gives each test its own
 * work and output folders, a 30 frames-per-second setup, one second per photo for each duration, a
 * tone as menu music and a plain menu picture; OnDone counts finished runs. A test adds albums,
 * may replace tools or set callbacks, and then calls Run, which starts the production and blocks
 * until it is idle. Failure, refusal, lack of space and cancelling are checked for their error
 * texts and for leaving no work files behind.
 */
#include "core/IniFile.h"
#include "core/VideoFormat.h"
#include "production/DvdStages.h"
#include "production/TDovodAZI.h"
#include "render/Adjustments.h"
#include "support/DvdNavigator.h"
#include "support/RunProgram.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Title lengths in seconds as lsdvd reads them from a DVD folder or image.
std::vector<double> LsdvdTitleSeconds(const QString& path) {
    // If lsdvd is missing or fails, there is no output to match, and the list comes back empty,
    // which the size checks then report.
    QProcess lsdvd;
    lsdvd.start("lsdvd", {path});
    lsdvd.waitForFinished(60000);
    std::vector<double> seconds;
    static const QRegularExpression title("Title: \\d+, Length: (\\d+):(\\d+):(\\d+\\.\\d+)");
    auto matches = title.globalMatch(QString::fromUtf8(lsdvd.readAllStandardOutput()));
    while (matches.hasNext()) {
        const auto match = matches.next();
        // Hours, minutes and seconds with a fraction, summed into seconds: 00:00:04.50 gives 4.5.
        seconds.push_back(match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 +
                          match.captured(3).toDouble());
    }
    return seconds;
}

// The first picture of a video, as ffmpeg decodes it.
QImage FirstFrame(const QString& video, const QString& picture) {
    QProcess ffmpeg;
    // -y overwrites the picture left by an earlier call; if decoding fails, QImage gets no file
    // and comes back null, so its size check fails.
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-i", video, "-frames:v", "1", picture});
    ffmpeg.waitForFinished(60000);
    return QImage(picture);
}

class DvdRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 30 frames per second and SetDurations(1, 1) give the 2 seconds per photo that the frame
        // counts in the tests rely on.
        production.FrameRate = 30;
        production.SetDurations(1, 1);
        production.SetWorkFolder(work.path());
        // The ISO is placed next to the folder, with the folder name plus .iso.
        production.DVDFolder = output.filePath("DVD1");
        production.ISOFile = production.DVDFolder + ".iso";
        QDir().mkpath(production.DVDFolder);
        const QString menuMusic = output.filePath("menu music.wav");
        // A two-second tone as the menu's only audio.
        WriteToneWav(menuMusic, 2.0);
        production.MenuAudios = {menuMusic};
        production.MenuImage = Photo("menu back.png", Qt::darkBlue);
        // Counted atomically, because the run reports from a thread other than the test's; each
        // run is expected to call it exactly once, whether it succeeds, fails or is cancelled.
        production.OnDone = [this](TDovodAZI&) { ++done; };
    }

    QString Photo(const QString& name, QColor color) {
        // A solid 320 x 240 picture saved in the output folder, whose path is returned.
        QImage photo(320, 240, QImage::Format_RGB32);
        photo.fill(color);
        const QString path = output.filePath(name);
        photo.save(path);
        return path;
    }
    void AddAlbum(int album, int photos) {
        for (int i = 0; i < photos; ++i)
            production.Albums[album].AddPhoto(
                Photo(QString("a%1 p%2.png").arg(album).arg(i), QColor(60 * i, 120, 30)), i + 1);
        production.Albums[album].Musics.clear();
    }
    void Run(bool iso) {
        production.RunMode = 0;
        production.MakeISO = iso;
        // Resume starts the run and WaitUntilIdle blocks until it is over, so the checks after Run
        // see the final state.
        production.Resume();
        production.WaitUntilIdle();
    }
    // Only plain files are listed; an empty list means the run removed everything it made in the
    // work folder.
    QStringList WorkFiles() const { return QDir(work.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    // Declared first, so it is destroyed last, after the folders and the production.
    TempEnvironment env;
    QTemporaryDir work;
    QTemporaryDir output;
    TDovodAZI production;
    std::atomic<int> done{0};
};

} // namespace

TEST_F(DvdRunTest, TwoAlbumsMakeADiscWhoseMenuPlaysEachTitle) {
    AddAlbum(0, 1);
    AddAlbum(1, 2);
    Run(true);
    ASSERT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(", ").toStdString();

    // 1 photo: 2 x 2 x 30 + 15 = 135 frames; 2 photos: 195 frames, at 30000/1001.
    for (const QString& disc : {production.DVDFolder, production.ISOFile}) {
        const std::vector<double> titles = LsdvdTitleSeconds(disc);
        ASSERT_EQ(titles.size(), 2u) << disc.toStdString();
        // 135 frames of 1001/30000 s each come to about 4.5 s.
        EXPECT_NEAR(titles[0], 135 * 1.001 / 30, 0.05);
        EXPECT_NEAR(titles[1], 195 * 1.001 / 30, 0.05);
    }

    for (int button : {1, 2}) {
        // A new player for each button, so each check starts from the first menu: button n must
        // play title n and then return to the menu.
        DvdNavigator player(production.DVDFolder);
        ASSERT_TRUE(player.IsOpen());
        ASSERT_EQ(player.WaitForMenuButtons(), 2);
        ASSERT_TRUE(player.ActivateButton(button));
        EXPECT_EQ(player.WaitForTitle(), button);
        EXPECT_TRUE(player.WaitForMenu()) << "the end of a title returns to the menu";
    }
}

TEST_F(DvdRunTest, PalDiscAndNoImageWithoutTheOption) {
    production.Format = VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard);
    production.FrameRate = 25;
    AddAlbum(0, 1);
    Run(false);
    ASSERT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();
    const std::vector<double> titles = LsdvdTitleSeconds(production.DVDFolder);
    ASSERT_EQ(titles.size(), 1u);
    // 112 frames at 25 per second, 12 being the half-second blank.
    EXPECT_NEAR(titles[0], (2 * 2 * 25 + 12) / 25.0, 0.05);
    // QFileInfo gives size 0 for a missing file, so this holds whether no image was made or an
    // empty one was left.
    EXPECT_EQ(QFileInfo(production.ISOFile).size(), 0);
    DvdNavigator player(production.DVDFolder);
    EXPECT_EQ(player.WaitForMenuButtons(), 1);
}

TEST_F(DvdRunTest, FailingAuthoringIsReportedAndCleanedUp) {
    QTemporaryDir tools;
    // The real spumux next to a dvdauthor script that writes an error and exits with 1; ToolFolder
    // makes the run use this folder.
    QFile::link("/usr/bin/spumux", tools.filePath("spumux"));
    QFile script(tools.filePath("dvdauthor"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho 'ERR:  Cannot open VOB file: disk on fire' >&2\nexit 1\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    production.ToolFolder = tools.path();
    AddAlbum(0, 1);
    Run(true);
    EXPECT_FALSE(production.LastRunSucceeded());
    // The tool's own error text must reach LastRunError.
    EXPECT_TRUE(production.LastRunError().contains("disk on fire"))
        << production.LastRunError().toStdString();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(", ").toStdString();
    EXPECT_EQ(QFileInfo(production.ISOFile).size(), 0) << "no image of a failed folder";
}

// An album none of whose photos loads (damaged, not pictures) is refused
// before anything is made, in words of ours rather than the authoring tool's.
TEST_F(DvdRunTest, AnAlbumWithoutALoadablePhotoIsRefusedBeforeAnythingIsMade) {
    AddAlbum(0, 1);
    // Album 2 (index 1) gets two files that are not pictures, so none of its photos can load.
    for (const char* name : {"broken.jpg", "notes.png"}) {
        QFile file(output.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
        production.Albums[1].AddPhoto(file.fileName(), 1);
    }
    int menuReports = 0;
    // No menu progress means the check came before the menu stage started.
    production.OnMenuProgress = [&](TDovodAZI&, int) { ++menuReports; };
    Run(true);
    EXPECT_FALSE(production.LastRunSucceeded());
    EXPECT_EQ(production.LastRunError(),
              "Album 2 has no photo that can be read (2 photos, none loads); nothing was made.");
    EXPECT_EQ(menuReports, 0) << "not even the menu was started";
    // The DVD folder made in SetUp must stay empty, and no ISO may appear.
    EXPECT_TRUE(QDir(production.DVDFolder).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(production.ISOFile));
    EXPECT_TRUE(QDir(work.path()).isEmpty());
}

// The disc's file system has room for less than the videos: the run says so
// with the folder and the sizes before the authoring tool fails on it.
TEST_F(DvdRunTest, TooLittleRoomForTheDiscIsNamedBeforeTheAuthoring) {
    const QString small = output.filePath("small disk");
    ASSERT_TRUE(QDir().mkpath(small));
    // Mounting needs privileges; without them the test is skipped. A 256 KiB file system holds
    // less than the videos need.
    if (!RunProgram({"mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", small}).ok())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    AddAlbum(0, 1);
    production.DVDFolder = small + "/DVD1";
    production.ISOFile = production.DVDFolder + ".iso";
    Run(true);
    const QString error = production.LastRunError();
    // The listing is taken before unmounting, because afterwards the folder shows the file system
    // under the mount instead; hidden entries count as leftovers too.
    const QStringList left = QDir(small).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    RunProgram({"umount", small});
    // The message names the folder in quotes and is followed by the estimated size.
    EXPECT_TRUE(error.startsWith("No space left on device in \"" + small + "\": the DVD needs about "))
        << error.toStdString();
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
    EXPECT_TRUE(QDir(work.path()).isEmpty());
}

// The cancel comes from the second album's first report, whichever thread
// makes it: the clock's while the album renders, or the production thread's
// when the album ended before the first tick. Either way no folder is made.
TEST_F(DvdRunTest, CancelledRunStillRemovesTheWorkFiles) {
    AddAlbum(0, 1);
    // Eight photos keep album 1 rendering long enough for a clock report to come in before it
    // ends.
    AddAlbum(1, 8);
    production.OnAlbumProgress = [&](TDovodAZI& sender, int album, int) {
        // Cancel on the first report for album 1, whatever thread makes it.
        if (album == 1) sender.Cancel();
    };
    Run(false);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(production.LastRunSucceeded());
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(", ").toStdString();
    // No VIDEO_TS folder means the authoring never ran.
    EXPECT_FALSE(QDir(production.DVDFolder + "/VIDEO_TS").exists());
}

// A cancel between two stages holds for the rest of the run: the album stage
// and the authoring never start. The menu stage reports 100 once, at its end.
TEST_F(DvdRunTest, CancelBetweenStagesStartsNoLaterStage) {
    QTemporaryDir tools;
    QFile::link("/usr/bin/spumux", tools.filePath("spumux"));
    const QString marker = tools.filePath("dvdauthor ran");
    QFile script(tools.filePath("dvdauthor"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // A fake dvdauthor that only touches a marker file, so its existence shows that the authoring
    // stage started.
    script.write(QString("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    production.ToolFolder = tools.path();
    AddAlbum(0, 1);
    std::vector<int> menuReports;
    std::atomic<int> albumReports{0};
    // Cancel only at the menu stage's final report of 100, between the menu stage and the album
    // stage.
    production.OnMenuProgress = [&](TDovodAZI& sender, int percent) {
        menuReports.push_back(percent);
        if (percent == 100) sender.Cancel();
    };
    production.OnAlbumProgress = [&](TDovodAZI&, int, int) { ++albumReports; };
    Run(true);
    EXPECT_EQ(done, 1);
    ASSERT_FALSE(menuReports.empty());
    EXPECT_EQ(menuReports.back(), 100);
    // Exactly one report of 100, and it is the last one.
    EXPECT_EQ(std::count(menuReports.begin(), menuReports.end(), 100), 1);
    EXPECT_EQ(albumReports, 0);
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_EQ(production.LastRunError(), "The run was cancelled.");
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(", ").toStdString();
}

TEST_F(DvdRunTest, MenuVideoTakesTheBackgroundRecordFromTheSideFileAsItIsNow) {
    // Red on the left, blue on the right: a half turn swaps the halves.
    QImage halves(400, 300, QImage::Format_RGB32);
    halves.fill(Qt::red);
    // Blue over the right half of a red picture.
    QPainter(&halves).fillRect(200, 0, 200, 300, Qt::blue);
    production.MenuImage = output.filePath("halves.png");
    ASSERT_TRUE(halves.save(production.MenuImage));
    AddAlbum(0, 1);
    struct Case {
        const char* name;
        bool sideFileTurns;
        int staleRotate; // what MenuAdjust held before the run
        bool turned;
    };
    // The side file decides the turn: its half turn is applied even though MenuAdjust held 0, and
    // a stale 2 in MenuAdjust is dropped when there is no side file.
    const Case cases[] = {
        {"side file with a half turn, record not loaded before", true, 0, true},
        {"no side file, a half turn left in the record", false, 2, false},
    };
    for (const Case& c : cases) {
        // Each case starts without a side file, so the first case's file is not left for the
        // second.
        QFile::remove(SideFilePath(production.MenuImage));
        if (c.sideFileTurns) {
            TAdjust turn;
            turn.Rotate = 2;
            ASSERT_TRUE(WriteSideFile(turn, production.MenuImage));
        }
        production.MenuAdjust = TAdjust{};
        production.MenuAdjust.Rotate = c.staleRotate;
        // Called directly, without a run, so only the menu stage is exercised; it updates
        // MenuAdjust from the side file.
        ASSERT_TRUE(DvdStages::MakeMenuVideo(production)) << production.LastRunError().toStdString();
        EXPECT_EQ(production.MenuAdjust.Rotate, c.turned ? 2 : 0) << c.name;

        // Frame 640 x 480 scaled to 720 x 480; sample below the button, away from its caption.
        const QImage still = FirstFrame(production.MenuMpegFile, output.filePath("still.png"));
        ASSERT_EQ(still.size(), QSize(720, 480)) << c.name;
        // Samples near the left and right edges of the 720-wide picture, on row 400.
        const QRgb left = still.pixel(112, 400);
        const QRgb right = still.pixel(607, 400);
        const bool leftRed = qRed(left) > 180 && qBlue(left) < 80;
        const bool rightRed = qRed(right) > 180 && qBlue(right) < 80;
        EXPECT_EQ(leftRed, !c.turned) << c.name;
        EXPECT_EQ(rightRed, c.turned) << c.name;
        // The two halves must differ, so a picture of a single colour cannot pass.
        EXPECT_NE(leftRed, rightRed) << c.name;
    }
}

TEST_F(DvdRunTest, MenuVideoKeepsTheSideFileValuesBeforeABadOneAndNamesIt) {
    production.MenuImage = output.filePath("back.png");
    QImage back(64, 48, QImage::Format_RGB32);
    back.fill(Qt::gray);
    ASSERT_TRUE(back.save(production.MenuImage));
    AddAlbum(0, 1);
    TAdjust turn;
    turn.Rotate = 2;
    turn.Brightness = 30;
    ASSERT_TRUE(WriteSideFile(turn, production.MenuImage));
    IniFile sideFile;
    ASSERT_TRUE(sideFile.Load(SideFilePath(production.MenuImage)));
    // An unreadable value for Contrast, after Rotate and Brightness have been written correctly.
    sideFile.WriteString("Adjust", "Contrast", "ten");
    ASSERT_TRUE(sideFile.Save(SideFilePath(production.MenuImage)));

    // A bad value does not fail the menu stage: the values read before it are kept, and a note
    // names the file and the key.
    ASSERT_TRUE(DvdStages::MakeMenuVideo(production)) << production.LastRunError().toStdString();
    // Rotate, Flip and Brightness come before Contrast in the file.
    EXPECT_EQ(production.MenuAdjust.Rotate, 2);
    EXPECT_EQ(production.MenuAdjust.Brightness, 30);
    const QString notes = production.LastRunNotes().join("\n");
    EXPECT_TRUE(notes.contains(SideFilePath(production.MenuImage))) << notes.toStdString();
    EXPECT_TRUE(notes.contains("[Adjust] Contrast")) << notes.toStdString();
    EXPECT_TRUE(notes.contains("the values before it are used")) << notes.toStdString();
}

namespace {

// lsdvd's report of a DVD folder with the given options.
QString Lsdvd(const QString& path, const QStringList& options) {
    QProcess lsdvd;
    // The options come before the path in lsdvd's arguments.
    lsdvd.start("lsdvd", options + QStringList{path});
    lsdvd.waitForFinished(60000);
    return QString::fromUtf8(lsdvd.readAllStandardOutput());
}

} // namespace

// A 16:9 disc: titles and menu say 16:9 to the player, and each button's
// highlight area (in the anamorphic DVD picture) covers the button the menu
// video draws, so the highlight sits on it on a 16:9 screen.
TEST_F(DvdRunTest, WidescreenDiscIsSixteenNineAndEveryHighlightCoversItsButton) {
    production.Format = VideoFormat(VideoFormat::System::Ntsc, VideoFormat::Aspect::Wide);
    // The buttons are laid out again for the wide format before the albums are added.
    production.LayOutMenuButtons();
    for (int album = 0; album < 3; ++album)
        AddAlbum(album, 1);
    Run(false);
    ASSERT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();

    const QString report = Lsdvd(production.DVDFolder, {"-v"});
    // Three 16/9 lines for the three titles, and no 4:3 line at all.
    EXPECT_EQ(report.count("Aspect ratio: 16/9"), 3) << report.toStdString();
    EXPECT_FALSE(report.contains("Aspect ratio: 4/3")) << report.toStdString();

    DvdNavigator player(production.DVDFolder);
    ASSERT_EQ(player.WaitForMenuButtons(), 3);
    // VideoAspect is the navigator's aspect code, where 3 stands for 16:9.
    EXPECT_EQ(player.VideoAspect(), 3) << "the menu is 16:9";
    const std::vector<QRect> areas = player.ButtonAreas();
    ASSERT_EQ(areas.size(), 3u);
    const QSize frame = production.Format.FrameSize();
    const QSize dvd = production.Format.DvdSize();
    for (int i = 0; i < 3; ++i) {
        const QRect drawn(production.MenuButtonInside(i),
                          QSize(production.Albums[i].ThumbW, production.Albums[i].ThumbH));
        // Each corner of the drawn button, in menu-frame pixels, is scaled to the DVD picture's
        // pixels.
        const QRect onDvd(
            QPoint(drawn.left() * dvd.width() / frame.width(), drawn.top() * dvd.height() / frame.height()),
            QPoint(drawn.right() * dvd.width() / frame.width(),
                   drawn.bottom() * dvd.height() / frame.height()));
        // The button is shrunk by a pixel on each side, so rounding in the scaling does not fail
        // the check.
        EXPECT_TRUE(areas[i].contains(onDvd.adjusted(1, 1, -1, -1)))
            << i << ": area " << areas[i].x() << "," << areas[i].y() << " " << areas[i].width() << "x"
            << areas[i].height() << ", button " << onDvd.x() << "," << onDvd.y() << " " << onDvd.width()
            << "x" << onDvd.height();
        // Not much larger than the drawn button and its white frame either.
        EXPECT_LT(areas[i].width(), onDvd.width() + 30) << i;
    }
    // Activating the second button must play title 2, again in 16:9.
    ASSERT_TRUE(player.ActivateButton(2));
    EXPECT_EQ(player.WaitForTitle(), 2);
    EXPECT_EQ(player.VideoAspect(), 3) << "the title is 16:9";
}

// Each photo starts a chapter: lsdvd lists one per photo and the player's
// "Next" lands on the next photo's first frame.
TEST_F(DvdRunTest, EveryPhotoStartsAChapterThatNextLandsOn) {
    AddAlbum(0, 3);
    Run(false);
    ASSERT_TRUE(production.LastRunSucceeded()) << production.LastRunError().toStdString();
    const QString report = Lsdvd(production.DVDFolder, {"-c"});
    // One chapter per photo.
    EXPECT_EQ(report.count(QRegularExpression("Chapter: \\d+, Length")), 3) << report.toStdString();

    // Photos start after the half-second blank, every 2 seconds (1 + 1):
    // frames 15, 75 and 135; chapters at 0, 75 and 135.
    DvdNavigator player(production.DVDFolder);
    ASSERT_EQ(player.WaitForMenuButtons(), 1);
    ASSERT_TRUE(player.ActivateButton(1));
    ASSERT_EQ(player.WaitForTitle(), 1);
    // Playback starts at the very beginning of the title, the first chapter.
    EXPECT_NEAR(player.SecondsIntoTitle(), 0, 0.001);
    const double frame = 1001.0 / 30000;
    for (int photoFrame : {75, 135}) {
        ASSERT_TRUE(player.NextChapter());
        // Each Next must land within one frame of that photo's first frame.
        EXPECT_NEAR(player.SecondsIntoTitle(), photoFrame * frame, frame) << photoFrame;
    }
}
