/*
 * Checks TProject, TSlideLists, TAdjust and ProjectSummary in memory. It covers which albums
 * count, how text slots count, that albums hold their own copies of slides, that slide edits
 * refuse bad indexes and unstorable paths, the default and menu-derived button layout, and the
 * duration and size estimates. It also checks the start values taken from an installed data
 * folder. Most tests build a model directly and read it back through getters; only the last one
 * touches the disk, inside a TempEnvironment.
 */
#include "core/AppPaths.h"
#include "core/IMenuButtons.h"
#include "core/IniFile.h"
#include "core/ProjectFile.h"
#include "core/ProjectSummary.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
#include "support/SlideEdits.h"
#include "support/TempEnvironment.h"
#include <QDir>
#include <QFile>
#include <climits>
#include <functional>
#include <gtest/gtest.h>

// Counting stops at the first album without photos. With albums 0 and 2 filled the count is 1, and
// filling album 1 makes it 3.
TEST(ProjectModel, AlbumCountStopsAtTheFirstEmptyAlbum) {
    TProject project;
    EXPECT_EQ(project.AlbumCount(), 0);
    project.Albums[0].AddPhoto("/a.jpg", 9);
    project.Albums[2].AddPhoto("/c.jpg", 9);
    EXPECT_EQ(project.AlbumCount(), 1);
    project.Albums[1].AddPhoto("/b.jpg", 9);
    EXPECT_EQ(project.AlbumCount(), 3);
}

// TextCount counts captions from slot 0 up to the first empty slot, so captions in slots 0 and 2
// give 1. Captions leave IsNeutral true, but a gamma change makes it false. Filling every slot
// gives 10, and Reset brings every field back to its default.
TEST(ProjectModel, TextCountNeutralityAndReset) {
    TAdjust adjust;
    EXPECT_TRUE(adjust.IsNeutral());
    EXPECT_TRUE(adjust.HasNoTexts());
    adjust.Texts[0].Caption = "A";
    adjust.Texts[2].Caption = "C";
    EXPECT_EQ(adjust.TextCount(), 1);
    EXPECT_FALSE(adjust.HasNoTexts());
    EXPECT_TRUE(adjust.IsNeutral()); // texts do not count
    adjust.Gamma = 9;
    EXPECT_FALSE(adjust.IsNeutral());
    for (TText& text : adjust.Texts)
        text.Caption = "x";
    EXPECT_EQ(adjust.TextCount(), 10);
    adjust.Reset();
    EXPECT_TRUE(adjust == TAdjust());
}

// InsertSlide stores its own copy, so changing red afterwards does not reach the album. Inserting
// at 0 puts red ahead of the photo that was added first.
TEST(ProjectModel, AlbumHoldsCopiesOfItsSlides) {
    TSlideLists album;
    TSlide red{.Path = "/red.jpg", .Effect = 4};
    red.Adjust.Red = 10;
    red.Adjust.Texts[0].Caption = "copy me";
    album.AddPhoto("/neutral.jpg", 9);
    album.InsertSlide(0, red);
    red.Adjust.Texts[0].Caption = "changed later";
    ASSERT_EQ(album.PhotoCount(), 2);
    EXPECT_EQ(album.Slide(0).Adjust.Texts[0].Caption, "copy me");
    EXPECT_EQ(album.Slide(0).Effect, 4);
    EXPECT_TRUE(album.Slide(1).Adjust.IsNeutral());
    EXPECT_EQ(album.PhotoPaths(), (QStringList{"/red.jpg", "/neutral.jpg"}));
}

// Each edit runs on a fresh album with effects 1, 2, 3 and must report whether it acted; a refused
// edit must leave the order unchanged. Inserts accept indexes 0 up to the count, while the other
// edits accept 0 up to the count minus one.
TEST(ProjectModel, SlideEditsWithABadIndexOrPathChangeNothing) {
    auto albumOfThree = [] {
        TSlideLists album;
        for (int effect : {1, 2, 3})
            album.AddPhoto(QString("/%1.jpg").arg(effect), effect);
        return album;
    };
    const TSlide nine{.Path = "/9.jpg", .Effect = 9};
    // A path with a line break cannot be stored in the project file, so inserting it or replacing
    // a slide with it is refused.
    const TSlide unstorable{.Path = "/two\nlines.jpg", .Effect = 9};
    struct Case {
        const char* edit;
        std::function<bool(TSlideLists&)> run;
        bool done;
        QList<int> after;
    };
    // MoveSlide takes the slide out and puts it at the target index, so moving 0 to 2 on 1, 2, 3
    // gives 2, 3, 1.
    const Case cases[] = {
        {"insert at the end", [&](TSlideLists& a) { return a.InsertSlide(3, nine); }, true, {1, 2, 3, 9}},
        {"insert at the start", [&](TSlideLists& a) { return a.InsertSlide(0, nine); }, true, {9, 1, 2, 3}},
        {"insert past the end", [&](TSlideLists& a) { return a.InsertSlide(4, nine); }, false, {1, 2, 3}},
        {"insert before the start",
         [&](TSlideLists& a) { return a.InsertSlide(-1, nine); },
         false,
         {1, 2, 3}},
        {"insert a line break",
         [&](TSlideLists& a) { return a.InsertSlide(0, unstorable); },
         false,
         {1, 2, 3}},
        {"remove the last", [](TSlideLists& a) { return a.RemoveSlide(2); }, true, {1, 2}},
        {"remove past the end", [](TSlideLists& a) { return a.RemoveSlide(3); }, false, {1, 2, 3}},
        {"remove a negative index", [](TSlideLists& a) { return a.RemoveSlide(INT_MIN); }, false, {1, 2, 3}},
        {"move first to last", [](TSlideLists& a) { return a.MoveSlide(0, 2); }, true, {2, 3, 1}},
        {"move last to first", [](TSlideLists& a) { return a.MoveSlide(2, 0); }, true, {3, 1, 2}},
        {"move to the middle", [](TSlideLists& a) { return a.MoveSlide(2, 1); }, true, {1, 3, 2}},
        {"move from past the end", [](TSlideLists& a) { return a.MoveSlide(3, 0); }, false, {1, 2, 3}},
        {"move to past the end", [](TSlideLists& a) { return a.MoveSlide(0, 3); }, false, {1, 2, 3}},
        {"move to a negative index", [](TSlideLists& a) { return a.MoveSlide(1, -1); }, false, {1, 2, 3}},
        {"replace the middle", [&](TSlideLists& a) { return a.ReplaceSlide(1, nine); }, true, {1, 9, 3}},
        {"replace past the end", [&](TSlideLists& a) { return a.ReplaceSlide(3, nine); }, false, {1, 2, 3}},
        {"replace by a line break",
         [&](TSlideLists& a) { return a.ReplaceSlide(1, unstorable); },
         false,
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        TSlideLists album = albumOfThree();
        EXPECT_EQ(c.run(album), c.done) << c.edit;
        EXPECT_EQ(EffectsOf(album), c.after) << c.edit;
    }
    // An empty album has no index to move or remove. SetSlides keeps the storable slides in order
    // and drops the one with a line break.
    TSlideLists empty;
    EXPECT_FALSE(empty.MoveSlide(0, 0));
    EXPECT_FALSE(empty.RemoveSlide(0));
    empty.SetSlides({nine, unstorable, nine});
    EXPECT_EQ(EffectsOf(empty), (QList<int>{9, 9})) << "what a file cannot store is left out";
}

// Blanks are allowed, even just before the extension. A line feed or a carriage return in the name
// is refused, and the message for such a path mentions the line break.
TEST(ProjectModel, PhotoWhoseNameHoldsALineBreakIsRefused) {
    TSlideLists album;
    EXPECT_TRUE(album.AddPhoto("/photos/ends in a blank .jpg", 9));
    EXPECT_FALSE(album.AddPhoto("/photos/two\nlines.jpg", 9));
    EXPECT_FALSE(album.AddPhoto("/photos/carriage\rreturn.jpg", 9));
    EXPECT_EQ(album.PhotoPaths(), QStringList{"/photos/ends in a blank .jpg"});
    EXPECT_TRUE(ProjectFile::UnstorablePathMessage("/photos/two\nlines.jpg").contains("line break"));
}

// A new project has the first layout, and the PAL standard layout appears only after
// LayOutMenuButtons. Album i sits in column i mod 3 and row i / 3 and is captioned from Album1
// onward.
TEST(ProjectModel, DefaultMenuLayout) {
    struct Case {
        bool pal;
        int columns[3];
        int rows[3];
    };
    const Case cases[] = {{false, {113, 270, 426}, {65, 210, 355}}, {true, {140, 310, 480}, {75, 240, 405}}};
    for (const Case& c : cases) {
        TProject project;
        if (c.pal) {
            project.Format = VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard);
            project.LayOutMenuButtons();
        }
        for (int i = 0; i < TProject::kAlbumSlots; ++i) {
            EXPECT_EQ(project.Albums[i].ThumbX, c.columns[i % 3]) << i;
            EXPECT_EQ(project.Albums[i].ThumbY, c.rows[i / 3]) << i;
            EXPECT_EQ(project.Albums[i].ThumbText, QString("Album%1").arg(i + 1));
        }
    }
}

// StoreMenuIntoAlbums changes only the albums in use and doubles the button positions: button 1 at
// (51, 33) is stored as (102, 66). Album 2 has no photo and keeps its default column, 426.
TEST(ProjectModel, StoreMenuIntoAlbumsDoublesPositions) {
    struct Menu : IMenuButtons {
        int ButtonX(int index) const override { return 50 + index; }
        int ButtonY(int) const override { return 33; }
        QString Caption(int index) const override { return QString("Button %1").arg(index); }
        TFontDesc Font(int) const override { return TFontDesc{"Liberation Sans", 14, 255, 0, true}; }
    } menu;
    TProject project;
    project.Albums[0].AddPhoto("/a.jpg", 9);
    project.Albums[1].AddPhoto("/b.jpg", 9);
    project.StoreMenuIntoAlbums(menu);
    EXPECT_EQ(project.Albums[1].ThumbX, 102);
    EXPECT_EQ(project.Albums[1].ThumbY, 66);
    EXPECT_EQ(project.Albums[1].ThumbText, "Button 1");
    EXPECT_EQ(project.Albums[1].ThumbFont.Size, 14);
    EXPECT_EQ(project.Albums[2].ThumbX, 426); // not an album: untouched
}

// 7384 seconds is 2 h 3 min 4 s, and the hours may grow past two digits. Twelve photos show as one
// minute, which is five seconds each. The frame estimate counts the 112 photos of albums 0 and 1
// at 5 seconds and 30 frames per second, giving 16800 frames. Album 3 follows an empty album and
// is not counted.
TEST(ProjectSummary, CaptionsDurationsAndEstimate) {
    EXPECT_EQ(ProjectSummary::DurationText(0), "00:00:00");
    EXPECT_EQ(ProjectSummary::DurationText(7384), "02:03:04");
    EXPECT_EQ(ProjectSummary::DurationText(360000), "100:00:00");
    TProject project;
    for (int i = 0; i < 12; ++i)
        project.Albums[0].AddPhoto("/p.jpg", 9);
    EXPECT_EQ(ProjectSummary::AlbumCaption(project.Albums[0]), "12 files - 00:01:00");
    for (int i = 0; i < 100; ++i)
        project.Albums[1].AddPhoto("/p.jpg", 9);
    project.Albums[3].AddPhoto("/not-counted.jpg", 9);
    EXPECT_EQ(ProjectSummary::EstimatedFrames(project), 112 * 5 * 30);
    EXPECT_EQ(ProjectSummary::EstimateText(project), "0.33 GB");
    EXPECT_EQ(ProjectSummary::EstimateMegabytes(project), 336);
}

// ApplyStartValues copies the installed MenuBack pictures into the writable
// AppPaths::MenuBackFolder() and picks its 01.jpg. The installed files are made read-only, so a
// successful write below shows that the copy is what gets changed. The test points
// QUENDRA_DATA_DIR at its own folder and restores the former value at the end.
TEST(ProjectModel, StartMenuPictureIsAWritableCopyOfTheBuiltInOne) {
    TempEnvironment env;
    const QString data = env.File("installed/Data");
    QDir().mkpath(data + "/MenuBack");
    for (const char* name : {"01.jpg", "01.ini", "02.jpg"}) {
        QFile file(data + "/MenuBack/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    const QByteArray savedDataDir = qgetenv("QUENDRA_DATA_DIR");
    qputenv("QUENDRA_DATA_DIR", data.toUtf8());
    TProject project;
    project.ApplyStartValues(AppPaths::DataFolder(), env.File("work"));
    EXPECT_EQ(project.MenuImage, AppPaths::MenuBackFolder() + "/01.jpg");
    EXPECT_TRUE(QFileInfo(AppPaths::MenuBackFolder() + "/02.jpg").isFile());
    // The menu audio is expected under the data folder's Music folder, although the test creates
    // no such file.
    EXPECT_EQ(project.MenuAudios, QStringList{data + "/Music/m1.mp3"});

    // Its side file can be saved; the installed one stays as it was.
    IniFile side;
    side.WriteInteger("Adjust", "Gamma", 12);
    QString error;
    EXPECT_TRUE(side.Save(AppPaths::MenuBackFolder() + "/01.ini", &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(AppPaths::MenuBackFolder() + "/01.ini").isWritable());
    QFile installed(data + "/MenuBack/01.ini");
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), "01.ini");

    // A folder the user has emptied of pictures gives no start picture.
    QFile::remove(AppPaths::MenuBackFolder() + "/01.jpg");
    QFile::remove(AppPaths::MenuBackFolder() + "/02.jpg");
    TProject emptied;
    emptied.ApplyStartValues(AppPaths::DataFolder(), env.File("work"));
    // With no picture left in the folder, the menu image is expected to be empty.
    EXPECT_EQ(emptied.MenuImage, "");
    if (savedDataDir.isNull())
        qunsetenv("QUENDRA_DATA_DIR");
    else
        qputenv("QUENDRA_DATA_DIR", savedDataDir);
}
