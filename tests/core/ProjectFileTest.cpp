/*
 * Exercises ProjectFile's save and load of a TProject against the INI text it writes, read back
 * through IniFile. Loading checks that the files it names exist, so the fixture uses Touch to
 * create empty photo and music files under a temporary folder, and it keeps one project path in
 * that folder. Save tests use SaveAndRead to read the section and key order back. Load tests write
 * raw text with WriteProject, then check the model, the error text and the lists of missing files
 * and ignored values that Load fills. Round trips compare the saved-and-loaded model, or the
 * ToBytes output, with the source.
 */
#include "core/ProjectFile.h"
#include "core/EffectCodes.h"
#include "core/IMenuButtons.h"
#include "core/IniFile.h"
#include "core/TProject.h"
#include "support/SlideEdits.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProjectFileTest : public ::testing::Test {
protected:
    // Creates an empty file at name under the temporary folder and returns its full path for use
    // as a photo or music entry. It makes any parent folders first, so names such as "music/song
    // one.mp3" work.
    QString Touch(const QString& name) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }
    // Saves source to the fixture's path with no menu and reloads that file as plain INI. EXPECT
    // rather than ASSERT lets the helper still return a value, so a failed save is reported here
    // and the test carries on.
    IniFile SaveAndRead(TProject& source) {
        QString error;
        EXPECT_TRUE(ProjectFile::Save(source, path, nullptr, &error)) << error.toStdString();
        IniFile ini;
        EXPECT_TRUE(ini.Load(path));
        return ini;
    }
    // Replaces the project file with exactly the given bytes, so load tests can feed text the
    // saver never writes, such as CRLF ends, other encodings or NUL bytes.
    void WriteProject(const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Declared before path, because members initialize in declaration order and path's initializer
    // needs this folder to exist.
    QTemporaryDir dir;
    QString path = dir.filePath("project.ids");
    TProject project;
};

// Menu whose values are offset by the button index, so a saved album can be traced to its button:
// button 1 gives X 11, Y 21 and "Caption 1".
class FakeMenu : public IMenuButtons {
public:
    int ButtonX(int index) const override { return 10 + index; }
    int ButtonY(int index) const override { return 20 + index; }
    QString Caption(int index) const override { return QString("Caption %1").arg(index); }
    // Every button shares one font that sets only italic, which the save is expected to write as
    // style 2.
    TFontDesc Font(int) const override {
        TFontDesc font;
        font.Name = "DejaVu Sans";
        font.Size = 11;
        font.Italic = true;
        return font;
    }
};

} // namespace

// Only albums up to the first empty one are written. Albums 0 and 1 give Slides0/Audios0 and
// Slides1/Audios1, album 2 is empty, so album 3's photo is not saved and Slides Count is 2.
TEST_F(ProjectFileTest, SectionsFollowTheWriteOrder) {
    project.Albums[0].AddPhoto(Touch("a.jpg"), 9);
    project.Albums[1].AddPhoto(Touch("b.jpg"), 10);
    project.Albums[3].AddPhoto(Touch("ignored.jpg"), 11); // after the empty album 3
    const IniFile ini = SaveAndRead(project);
    EXPECT_EQ(ini.Sections(),
              (QStringList{"Slides", "Slides0", "Audios0", "Slides1", "Audios1", "MenuAudio", "Menu"}));
    EXPECT_EQ(ini.ReadString("Slides", "Count", ""), "2");
    // The twelve album header keys come first in this fixed order; later tests skip them with
    // mid(12).
    EXPECT_EQ(
        ini.Keys("Slides0").mid(0, 12),
        (QStringList{"Count", "Index", "ThumbX", "ThumbY", "ThumbText", "ThumbW", "ThumbH", "ThumbFontColor",
                     "ThumbFontName", "ThumbFontSize", "ThumbFontCharset", "ThumbFontStyle"}));
}

// Each slide writes Photo and Trans, plus adjust or text keys only where they differ from the
// defaults. Slide 0 stays neutral and slide 1 changes only gamma.
TEST_F(ProjectFileTest, WritesOnlyWhatIsNotNeutral) {
    TSlideLists& album = project.Albums[0];
    album.AddPhoto(Touch("neutral.jpg"), 9);
    album.AddPhoto(Touch("gamma.jpg"), 12);
    EditSlide(album, 1, [&](TSlide& slide) { slide.Adjust.Gamma = 12; });
    album.AddPhoto(Touch("second-caption.jpg"), 13);
    EditSlide(album, 2, [&](TSlide& slide) { slide.Adjust.Texts[1].Caption = "hidden"; });
    album.AddPhoto(Touch("texts.jpg"), 14);
    EditSlide(album, 3, [&](TSlide& slide) { slide.Adjust.Brightness = -5; });
    EditSlide(album, 3, [&](TSlide& slide) { slide.Adjust.Blue = 7; });
    EditSlide(album, 3, [&](TSlide& slide) { slide.Adjust.Texts[0].Caption = "Hello"; });
    EditSlide(album, 3, [&](TSlide& slide) { slide.Adjust.Texts[0].FColor = 255; });

    const IniFile ini = SaveAndRead(project);
    const QStringList keys = ini.Keys("Slides0").mid(12);
    EXPECT_EQ(keys.mid(0, 5), (QStringList{"Photo0", "Trans0", "Photo1", "Trans1", "AdjustGamma1"}));
    // Slide 2 has a caption only in slot 1. TextCount counts leading captions, so it is 0, yet
    // TextCount2 is still written because a slot holds text; no per-slot keys follow for it.
    EXPECT_EQ(keys.mid(5, 3), (QStringList{"Photo2", "Trans2", "TextCount2"}));
    EXPECT_EQ(ini.ReadString("Slides0", "TextCount2", ""), "0");
    // A first caption makes slot 0 write all twelve of its keys, each prefixed by TextCount3 and
    // ending in the slot number. They come after the non-neutral adjust keys, in a fixed order.
    EXPECT_EQ(keys.mid(8), (QStringList{"Photo3", "Trans3", "AdjustBrightness3", "AdjustBlue3", "TextCount3",
                                        "TextCount3TextCaption0", "TextCount3X0", "TextCount3Y0",
                                        "TextCount3Trans0", "TextCount3Rotate0", "TextCount3bX0",
                                        "TextCount3bY0", "TextCount3FName0", "TextCount3FSize0",
                                        "TextCount3bColor0", "TextCount3FColor0", "TextCount3FStyle0"}));
    EXPECT_EQ(ini.ReadString("Slides0", "TextCount3FColor0", ""), "255");
}

// Names with blanks, quotes, equals signs, non-ASCII letters, a leading dash and leading or
// trailing blanks must come back unchanged, as must every text slot and thumb font field.
TEST_F(ProjectFileTest, RoundTripKeepsTheWholeModel) {
    const QStringList awkward = {"with blanks/photo one.jpg",
                                 "quote\"s and 'single'.jpg",
                                 "a=b=c.jpg",
                                 QString::fromUtf8("ünïcödé €/日本.jpg"),
                                 "-leading-dash.jpg",
                                 "ends in a blank.jpg "};
    TSlideLists& album = project.Albums[0];
    for (const QString& name : awkward)
        album.AddPhoto(Touch(name), 17);
    album.ThumbIndex = 3;
    album.ThumbText = QString::fromUtf8("Sommer = Süd");
    album.ThumbFont.Name = "Liberation Serif";
    album.ThumbFont.Size = 12;
    album.ThumbFont.Color = 0x123456;
    album.ThumbFont.Charset = 238;
    album.ThumbFont.Bold = album.ThumbFont.Underline = true;
    album.Musics = {Touch("music/song one.mp3"), Touch("music/two.ogg "), Touch(" music/three.mp3")};
    // Declared as a value, so this is a copy; the album sees the edits only through ReplaceSlide
    // below.
    TSlide slide = album.Slide(2);
    TAdjust& adjust = slide.Adjust;
    adjust.Rotate = 3;
    adjust.Flip = 2;
    adjust.Contrast = -40;
    adjust.Red = 100;
    // Gives every slot a caption, so each slot is written, with negative offsets and all fields
    // away from their defaults.
    for (int k = 0; k < TAdjust::kTextSlots; ++k) {
        TText& text = adjust.Texts[k];
        text.Caption = QString("Text %1 = x").arg(k);
        text.X = k * 10 - 50;
        text.Y = k;
        text.Trans = 128;
        text.Rotate = 90;
        text.bColor = -1;
        text.bX = -3;
        text.bY = 4;
        text.FName = "DejaVu Serif";
        text.FSize = 36;
        text.FColor = 0xFF00FF;
        text.FStyle = 15;
    }
    album.ReplaceSlide(2, slide);
    project.Albums[1].AddPhoto(Touch("album two.png"), 0);
    // Album two has no music, so Audios1 must load back empty.
    project.Albums[1].Musics.clear();
    project.MenuAudios = {Touch("menu music.wav")};
    // The trailing blank checks that the menu image value is not trimmed.
    project.MenuImage = Touch("menu back.jpg ");

    QString error;
    ASSERT_TRUE(ProjectFile::Save(project, path, nullptr, &error)) << error.toStdString();
    TProject loaded;
    ASSERT_TRUE(ProjectFile::Load(loaded, path, &error)) << error.toStdString();
    // Only albums 0 and 1 hold photos, so only they reach the file.
    for (int i = 0; i < 2; ++i) {
        const TSlideLists& a = project.Albums[i];
        const TSlideLists& b = loaded.Albums[i];
        EXPECT_TRUE(a.Slides() == b.Slides());
        EXPECT_EQ(a.Musics, b.Musics);
        EXPECT_EQ(a.ThumbIndex, b.ThumbIndex);
        EXPECT_EQ(a.ThumbText, b.ThumbText);
        EXPECT_TRUE(a.ThumbFont == b.ThumbFont);
        EXPECT_EQ(a.ThumbX, b.ThumbX);
        EXPECT_EQ(a.ThumbY, b.ThumbY);
    }
    EXPECT_EQ(loaded.MenuAudios, project.MenuAudios);
    EXPECT_EQ(loaded.MenuImage, project.MenuImage);

    // A caller that has read the file already (the window looks for its
    // albums first) loads the same project from what it read.
    IniFile ini;
    ASSERT_TRUE(ini.Load(path, &error)) << error.toStdString();
    TProject fromRead;
    ASSERT_TRUE(ProjectFile::Load(fromRead, ini, path, &error)) << error.toStdString();
    // Comparing ToBytes output checks that both load routes give the same model without listing
    // every field.
    EXPECT_EQ(ProjectFile::ToBytes(fromRead), ProjectFile::ToBytes(loaded));
}

// Save first copies the menu buttons into the albums being saved, and this changes the source
// project. Button 1's X 11 and Y 21 are stored doubled, as 22 and 42.
TEST_F(ProjectFileTest, SavingCopiesTheMenuButtonsFirst) {
    project.Albums[0].AddPhoto(Touch("a.jpg"), 9);
    project.Albums[1].AddPhoto(Touch("b.jpg"), 9);
    FakeMenu menu;
    QString error;
    ASSERT_TRUE(ProjectFile::Save(project, path, &menu, &error));
    EXPECT_EQ(project.Albums[1].ThumbX, 22);
    EXPECT_EQ(project.Albums[1].ThumbY, 42);
    EXPECT_EQ(project.Albums[1].ThumbText, "Caption 1");
    EXPECT_EQ(project.Albums[2].ThumbText, "Album3"); // beyond the album count
    IniFile ini;
    ini.Load(path);
    // FakeMenu's italic-only font is written as style 2.
    EXPECT_EQ(ini.ReadString("Slides1", "ThumbFontStyle", ""), "2");
    EXPECT_EQ(ini.ReadString("Slides1", "ThumbFontName", ""), "DejaVu Sans");
}

// A named photo that does not exist stays in the album with its effect and records and is listed
// in missing. A missing music file is listed too, but it is dropped from the album's music.
TEST_F(ProjectFileTest, MissingPhotoKeepsItsEntryAndMissingMusicIsSkipped) {
    const QString first = Touch("p0.jpg");
    const QString third = Touch("p2.jpg");
    WriteProject(
        ("[Slides]\nCount=1\n[Slides0]\nCount=3\nIndex=1\nThumbX=1\nThumbY=2\nThumbText=T\nThumbW=100\n"
         "ThumbH=80\nThumbFontColor=0\nThumbFontName=Arial\nThumbFontSize=8\nThumbFontCharset=1\n"
         "ThumbFontStyle=9\nPhoto0=" +
         first + "\nTrans0=9\nPhoto1=" + dir.filePath("missing.jpg") +
         "\nTrans1=10\nAdjustRed1=5\nTextCount1=1\nTextCount1TextCaption0=gone\nPhoto2=" + third +
         "\nTrans2=11\nAdjustGamma2=0\nAdjustBlue2=x\nAdjustContrast2=-7\nTextCount2=1\n"
         "TextCount2TextCaption0=kept\nTextCount2X0=5\nTextCount2Y0=6\nTextCount2Trans0=7\n"
         "TextCount2Rotate0=8\nTextCount2bX0=9\nTextCount2bY0=10\nTextCount2FName0=Arial\n"
         "TextCount2FSize0=11\nTextCount2bColor0=12\nTextCount2FColor0=13\nTextCount2FStyle0=2\n"
         "[Audios0]\nCount=2\nAudio0=" +
         dir.filePath("missing.mp3") + "\nAudio1=" + Touch("m.mp3") + "\n")
            .toUtf8());
    // Sets a menu image and keeps a copy of it. The file has no [Menu] section, so Load must leave
    // the image as it was.
    const QString menuBefore = project.MenuImage = "/previous/menu.jpg";
    QString error;
    QStringList missing;
    ASSERT_TRUE(ProjectFile::Load(project, path, &error, &missing)) << error.toStdString();
    const QString gone = dir.filePath("missing.jpg");
    // Missing files are listed in reading order: the photo from Slides0 comes before the music
    // from Audios0.
    EXPECT_EQ(missing, (QStringList{gone, dir.filePath("missing.mp3")}));
    const TSlideLists& album = project.Albums[0];
    EXPECT_EQ(album.PhotoPaths(), (QStringList{first, gone, third}));
    EXPECT_EQ(EffectsOf(album), (QList<int>{9, 10, 11}));
    EXPECT_EQ(album.ThumbIndex, 1);
    EXPECT_EQ(album.Slide(1).Adjust.Red, 5); // the missing photo keeps its records
    EXPECT_EQ(album.Slide(1).Adjust.Texts[0].Caption, "gone");
    // Odd adjust values do not fail the load. AdjustGamma2=0 is expected to read as 10 and
    // AdjustBlue2=x as 0, while the valid AdjustContrast2 is kept.
    EXPECT_EQ(album.Slide(2).Adjust.Gamma, 10);
    EXPECT_EQ(album.Slide(2).Adjust.Blue, 0);
    EXPECT_EQ(album.Slide(2).Adjust.Contrast, -7);
    EXPECT_EQ(album.Slide(2).Adjust.Texts[0].Caption, "kept");
    EXPECT_EQ(album.Slide(2).Adjust.Texts[0].FSize, 11);
    EXPECT_EQ(album.Slide(2).Adjust.Texts[0].FStyle, 2);
    EXPECT_EQ(album.Slide(0).Adjust.Red, 0);
    // ThumbFontStyle=9 is expected to give none of bold, italic or underline.
    EXPECT_FALSE(album.ThumbFont.Bold || album.ThumbFont.Italic || album.ThumbFont.Underline);
    EXPECT_EQ(album.Musics, QStringList{dir.filePath("m.mp3")});
    EXPECT_TRUE(project.MenuAudios.isEmpty());
    EXPECT_EQ(project.MenuImage, menuBefore);

    // Saved back unchanged, and whole again once the disk is back.
    const IniFile ini = SaveAndRead(project);
    // The missing photo is written back with its path and records, so a later load finds them once
    // the file exists.
    EXPECT_EQ(ini.ReadString("Slides0", "Photo1", ""), gone);
    EXPECT_EQ(ini.ReadString("Slides0", "Trans1", ""), "10");
    EXPECT_EQ(ini.ReadString("Slides0", "AdjustRed1", ""), "5");
    EXPECT_EQ(ini.ReadString("Slides0", "TextCount1TextCaption0", ""), "gone");
    // Creating the file lets the same project load with nothing missing and the same photo order.
    Touch("missing.jpg");
    TProject again;
    missing.clear();
    ASSERT_TRUE(ProjectFile::Load(again, path, &error, &missing)) << error.toStdString();
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_EQ(again.Albums[0].PhotoPaths(), (QStringList{first, gone, third}));
}

// Bold plus strike-out is expected to be written as style 0, and neither flag comes back on load.
TEST_F(ProjectFileTest, StrikeOutCaptionFontSavesAsPlain) {
    project.Albums[0].AddPhoto(Touch("a.jpg"), 9);
    project.Albums[0].ThumbFont.Bold = project.Albums[0].ThumbFont.StrikeOut = true;
    const IniFile ini = SaveAndRead(project);
    EXPECT_EQ(ini.ReadString("Slides0", "ThumbFontStyle", ""), "0");
    TProject loaded;
    ASSERT_TRUE(ProjectFile::Load(loaded, path, nullptr));
    EXPECT_FALSE(loaded.Albums[0].ThumbFont.Bold || loaded.Albums[0].ThumbFont.StrikeOut);
}

// A value that does not convert makes Load return false with an error naming the value, section,
// key and file. Albums read before that value stay in the project, and Slides1 gets no photos.
TEST_F(ProjectFileTest, ConversionErrorEndsTheLoadNamingFileSectionAndKey) {
    const QString photo = Touch("p.jpg");
    WriteProject(("[Slides]\nCount=2\n[Slides0]\nCount=1\nPhoto0=" + photo +
                  "\nTrans0=3\n[Slides1]\nCount=1\nIndex=0\nThumbX=twelve\nPhoto0=" + photo + "\n")
                     .toUtf8());
    QString error;
    EXPECT_FALSE(ProjectFile::Load(project, path, &error));
    EXPECT_TRUE(error.contains("'twelve'")) << error.toStdString();
    EXPECT_TRUE(error.contains("Slides1"));
    EXPECT_TRUE(error.contains("ThumbX"));
    EXPECT_TRUE(error.contains(path));
    EXPECT_EQ(project.Albums[0].PhotoPaths(), QStringList{photo}); // read before the error
    EXPECT_TRUE(project.Albums[1].PhotoPaths().isEmpty());
}

// Each case states whether Load returns true and how many photos album 0 ends with; every failing
// case must also leave a non-empty error.
TEST_F(ProjectFileTest, HostileFilesLoadWhatTheyCanOrFailCleanly) {
    const QString photo = Touch("p.jpg");
    struct Case {
        const char* name;
        QByteArray text;
        bool loads;
        int photos;
    };
    // A minimal album with one photo and no Count line; each case appends its own Count in the
    // same section after it.
    const QByteArray album = "[Slides0]\nIndex=0\nThumbX=0\nThumbY=0\nThumbW=1\nThumbH=1\nThumbFontColor=0\n"
                             "ThumbFontSize=8\nThumbFontCharset=0\nPhoto0=" +
                             photo.toUtf8() + "\n";
    // Huge or negative counts still load, while a count too large for an int, bytes where a number
    // belongs, and the noise with a NUL byte fail. The sparse case expects three photos from its
    // four photo keys. The explicit length keeps the NUL bytes, where construction from a plain C
    // string would stop at the first one.
    const Case cases[] = {
        {"empty", "", true, 0},
        {"huge counts", "[Slides]\nCount=1000000\n" + album + "Count=2147483647\nTextCount0=1000000\n", true,
         1},
        {"sparse key numbers",
         "[Slides]\nCount=1\n" + album + "Count=2147483647\nPhoto999999999=" + photo.toUtf8() +
             "\nPhoto007=" + photo.toUtf8() + "\nphoto2147483646=" + photo.toUtf8() + "\n",
         true, 3},
        {"negative counts", "[Slides]\nCount=-5\n" + album + "Count=-1\n", true, 0},
        {"truncated", "[Slides]\nCount=1\n" + album.left(album.size() - 8), true, 0},
        {"count overflows", "[Slides]\nCount=99999999999\n", false, 0},
        {"binary count", QByteArray("[Slides]\nCount=\x01\x02\xff\n"), false, 0},
        {"binary noise with NUL bytes", QByteArray("\x00\xff\xfe[Slides]\x00\n\x7f=\x01\n", 16), false, 0},
        {"binary noise", QByteArray("\x01\xff\xfe[Slides]\x02\n\x7f=\x01\n", 16), true, 0},
    };
    for (const Case& c : cases) {
        WriteProject(c.text);
        TProject loaded;
        QString error;
        EXPECT_EQ(ProjectFile::Load(loaded, path, &error), c.loads) << c.name << ": " << error.toStdString();
        EXPECT_EQ(loaded.Albums[0].PhotoCount(), c.photos) << c.name;
        if (!c.loads) {
            EXPECT_FALSE(error.isEmpty()) << c.name;
        }
    }
}

// A file with CRLF line ends and single bytes that are not UTF-8 in the caption and photo name
// must load to the same strings as Touch and fromUtf8 produce. Saving and reloading it must then
// give the same model.
TEST_F(ProjectFileTest, WindowsMadeFileConvertsToTheSameModel) {
    // CRLF line ends and Windows-1252 bytes in a path and a caption.
    const QString photo = Touch(QString::fromUtf8("Café.jpg"));
    QByteArray windows =
        "[Slides]\r\nCount=1\r\n[Slides0]\r\nCount=1\r\nIndex=0\r\nThumbX=113\r\nThumbY=65\r\n"
        "ThumbText=\xC9t\xE9 \x80\r\nThumbW=100\r\nThumbH=80\r\nThumbFontColor=0\r\n"
        "ThumbFontName=MS Sans Serif\r\nThumbFontSize=8\r\nThumbFontCharset=1\r\n"
        "ThumbFontStyle=3\r\nPhoto0=";
    // The folder part is written as UTF-8 and the file name in the single-byte encoding, and
    // together they must match the UTF-8 path Touch created.
    windows += dir.path().toUtf8() +
               "/Caf\xE9.jpg\r\nTrans0=15\r\nAdjustGamma0=12\r\n[Audios0]\r\nCount=0\r\n"
               "[MenuAudio]\r\nCount=0\r\n[Menu]\r\nImage=0\r\n";
    WriteProject(windows);
    TProject original;
    QString error;
    ASSERT_TRUE(ProjectFile::Load(original, path, &error)) << error.toStdString();
    EXPECT_EQ(original.Albums[0].PhotoPaths(), QStringList{photo});
    EXPECT_EQ(original.Albums[0].ThumbText, QString::fromUtf8("Été €"));
    // Style 3 is expected to read as both bold and italic.
    EXPECT_TRUE(original.Albums[0].ThumbFont.Bold && original.Albums[0].ThumbFont.Italic);

    const QString converted = dir.filePath("converted.ids");
    ASSERT_TRUE(ProjectFile::Save(original, converted, nullptr, &error));
    TProject again;
    ASSERT_TRUE(ProjectFile::Load(again, converted, &error));
    EXPECT_EQ(again.Albums[0].PhotoPaths(), original.Albums[0].PhotoPaths());
    EXPECT_EQ(again.Albums[0].ThumbText, original.Albums[0].ThumbText);
    EXPECT_TRUE(again.Albums[0].Slides() == original.Albums[0].Slides());
    EXPECT_TRUE(again.Albums[0].ThumbFont == original.Albums[0].ThumbFont);
}

// Decoding is decided per value. One byte in ThumbText that is not UTF-8 does not stop the UTF-8
// photo and music paths from reading as UTF-8.
TEST_F(ProjectFileTest, OneStrayWindowsByteSpoilsOnlyItsOwnValue) {
    const QString photo = Touch(QString::fromUtf8("Köln/Dom €.jpg"));
    const QString music = Touch(QString::fromUtf8("Musik/Süd.mp3"));
    WriteProject("[Slides]\nCount=1\n[Slides0]\nCount=1\nThumbText=Caf\xE9\nIndex=0\nThumbX=0\nThumbY=0\n"
                 "ThumbW=100\nThumbH=80\nThumbFontColor=0\nThumbFontSize=8\nThumbFontCharset=0\nPhoto0=" +
                 photo.toUtf8() + "\n[Audios0]\nCount=1\nAudio0=" + music.toUtf8() + "\n");
    QString error;
    ASSERT_TRUE(ProjectFile::Load(project, path, &error)) << error.toStdString();
    EXPECT_EQ(project.Albums[0].PhotoPaths(), QStringList{photo});
    EXPECT_EQ(project.Albums[0].Musics, QStringList{music});
    EXPECT_EQ(project.Albums[0].ThumbText, QString::fromUtf8("Café"));
}

// Non-neutral adjust keys directly follow their own photo's Photo and Trans keys, and a neutral
// slide writes only those two.
TEST_F(ProjectFileTest, NeutralSlideSavesOnlyItsPhotoAndEffect) {
    TSlideLists& album = project.Albums[0];
    album.AddPhoto(Touch("a.jpg"), 9);
    EditSlide(album, 0, [&](TSlide& slide) { slide.Adjust.Gamma = 12; });
    album.AddPhoto(Touch("b.jpg"), 10);
    const IniFile ini = SaveAndRead(project);
    EXPECT_EQ(ini.Keys("Slides0").mid(12),
              (QStringList{"Photo0", "Trans0", "AdjustGamma0", "Photo1", "Trans1"}));
}

// A photo's own times, transition and camera move are written only when set,
// right after its effect, and read back whole; a custom move is stored as the
// effect "None" so that a build without it shows the photo still.
TEST_F(ProjectFileTest, SlideWaysRoundTripAndAreWrittenOnlyWhenSet) {
    TSlideLists& album = project.Albums[0];
    album.AddPhoto(Touch("a.jpg"), 9);
    album.AddPhoto(Touch("b.jpg"), 10);
    EditSlide(album, 0, [&](TSlide& slide) {
        // 173/30 seconds is 173 frames at 30 per second. It has no exact binary form, which lets
        // the last check confirm it reads back to whole frames.
        slide.Times = {173.0 / 30, 0.5};
        slide.Transition = 4;
        slide.Effect = EffectCodes::kCustom;
        slide.Camera = {{0, 0, 1}, {0.25, 0.125, 0.5}};
    });
    const IniFile ini = SaveAndRead(project);
    // Per-slide keys follow Trans0 in the order photo time, transition time, transition, camera
    // start, camera end. Slide 1 sets none and writes none.
    EXPECT_EQ(ini.Keys("Slides0").mid(12),
              (QStringList{"Photo0", "Trans0", "PhotoTime0", "TransitionTime0", "Transition0", "CameraStart0",
                           "CameraEnd0", "Photo1", "Trans1"}));
    EXPECT_EQ(ini.ReadString("Slides0", "Trans0", ""), "0");
    // Each camera frame is written as three comma-joined numbers.
    EXPECT_EQ(ini.ReadString("Slides0", "CameraEnd0", ""), "0.25,0.125,0.5");
    TProject loaded;
    QString error;
    QStringList ignored;
    // ignored collects every per-slide value Load could not use; none are expected here.
    ASSERT_TRUE(ProjectFile::Load(loaded, path, &error, nullptr, &ignored)) << error.toStdString();
    EXPECT_TRUE(ignored.isEmpty());
    EXPECT_EQ(loaded.Albums[0].Slides(), album.Slides());
    // Frame-exact: the fitted time reads back to its whole frames.
    EXPECT_EQ(std::llround(*loaded.Albums[0].Slide(0).Times.display * 30), 173);
}

// Each unusable per-slide value appears once in ignored, as "[Slides0] key=value". It leaves the
// slide with no own times, transition 0 and its stored effect 5.
TEST_F(ProjectFileTest, UnusableSlideWaysFallBackToTheAlbumsAndAreNamed) {
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"PhotoTime0", "-2"},      {"PhotoTime0", "abc"},     {"PhotoTime0", "1e300"},
        {"PhotoTime0", "0.5"},     {"TransitionTime0", "-1"}, {"TransitionTime0", "nan"},
        {"Transition0", "11"},     {"Transition0", "wipe"},   {"CameraStart0", "0.1,0.2"},
        {"CameraStart0", "a,b,c"}, {"CameraEnd0", "1,1,inf"},
    };
    const QString photo = Touch("a.jpg");
    for (const Case& c : cases) {
        QByteArray text = "[Slides]\nCount=1\n[Slides0]\nCount=1\nPhoto0=" + photo.toUtf8() + "\nTrans0=5\n";
        if (QByteArray(c.key).startsWith("Camera")) // a move needs both frames
            text += QByteArray(c.key) == "CameraEnd0" ? "CameraStart0=0,0,1\n" : "CameraEnd0=0,0,1\n";
        text += QByteArray(c.key) + "=" + c.value + "\n";
        WriteProject(text);
        TProject loaded;
        QString error;
        QStringList ignored;
        ASSERT_TRUE(ProjectFile::Load(loaded, path, &error, nullptr, &ignored)) << c.key << "=" << c.value;
        EXPECT_EQ(ignored, QStringList{QString("[Slides0] %1=%2").arg(c.key, c.value)});
        const TSlide& slide = loaded.Albums[0].Slide(0);
        EXPECT_FALSE(slide.Times.display) << c.key << "=" << c.value;
        EXPECT_FALSE(slide.Times.transition) << c.key << "=" << c.value;
        EXPECT_EQ(slide.Transition, 0) << c.key << "=" << c.value;
        EXPECT_EQ(slide.Effect, 5) << c.key << "=" << c.value; // the stored effect stays
    }
    // A frame outside the photo is kept on it.
    WriteProject("[Slides]\nCount=1\n[Slides0]\nCount=1\nPhoto0=" + photo.toUtf8() +
                 "\nTrans0=0\nCameraStart0=0.8,-1,0.5\nCameraEnd0=0,0,3\n");
    TProject loaded;
    ASSERT_TRUE(ProjectFile::Load(loaded, path, nullptr));
    EXPECT_EQ(loaded.Albums[0].Slide(0).Effect, EffectCodes::kCustom);
    // The start (0.8,-1,0.5) is expected back as (0.5,0,0.5), and the end (0,0,3) as (0,0,1).
    EXPECT_EQ(loaded.Albums[0].Slide(0).Camera, (CameraMove{{0.5, 0, 0.5}, {0, 0, 1}}));
    // The message quotes the file name and then lists the ignored entries, one per line, after a
    // colon.
    EXPECT_EQ(
        ProjectFile::IgnoredValuesMessage("p.ids", {"[Slides0] PhotoTime0=abc"}),
        "Some photos' own times, transitions or camera moves in \"p.ids\" could not be used; those photos "
        "keep their album's:\n[Slides0] PhotoTime0=abc");
}
