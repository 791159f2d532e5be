/*
 * Runs the command-line program as a child process and checks two of its commands. compose renders
 * one photo onto a slide of a given or standard frame size. new writes a project with one album
 * per picture folder. Each run points the settings, state and data folders into a fresh temporary
 * folder, keeps the error output for the messages checked, and returns the exit status.
 */
#include "RenderTestSupport.h"
#include "core/IniFile.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace RenderTest;

namespace {

// Runs quendra-cli with its settings, state and data folders in a temporary folder.
class CliRenderCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    int Run(const QStringList& arguments) {
        ToolOptions options;
        // The three XDG variables keep the run away from the settings of the user running the
        // tests.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
            options.env.emplace_back(name, dir_.filePath(name));
        const ToolResult run = RunProgram(QStringList{QUENDRA_CLI} + arguments, options);
        errors_ = QString::fromLocal8Bit(run.errorOutput);
        return ExitStatus(run);
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QString errors_;
};

// A 400 x 300 picture fitted into 200 x 100 with no margin becomes 133 x 100, centred with back
// colour at both sides. Rotate=2 turns it by a half, so its top-left area shows the source's
// bottom-right quadrant. The lower-case gamma key is accepted too.
TEST_F(CliRenderCommandsTest, ComposeWritesTheSlideAsPng) {
    ASSERT_TRUE(QuadrantPicture(400, 300).save(Path("photo.png")));
    ASSERT_EQ(Run({"compose", Path("photo.png"), Path("out.png"), "--size", "200x100", "--margin", "0",
                   "--back", "#102030", "--set", "Rotate=2", "--set", "gamma=10"}),
              0)
        << qPrintable(errors_);
    QImage slide(Path("out.png"));
    ASSERT_EQ(slide.size(), QSize(200, 100));
    EXPECT_EQ(slide.pixel(5, 50), qRgb(0x10, 0x20, 0x30)); // 133 x 100 centred: background at the sides
    EXPECT_LE(ChannelDistance(slide.pixel(40, 10), kBottomRight), 4); // turned a half
}

// --pal gives a 720 x 540 slide. Cutting 40 leaves 680 pixels across and 680 × 540 / 720 = 510
// down, centred at (20, 15). Back colour 255 comes out pure red, so column 19 is background and
// column 21 is picture.
TEST_F(CliRenderCommandsTest, ComposeDefaultsToTheFrameSizeCuttingAndBackColour) {
    ASSERT_TRUE(QuadrantPicture(1600, 1200).save(Path("photo.png")));
    ASSERT_EQ(Run({"compose", Path("photo.png"), Path("pal.png"), "--pal", "--cutting", "40", "--back-color",
                   "255"}),
              0)
        << qPrintable(errors_);
    QImage slide(Path("pal.png"));
    ASSERT_EQ(slide.size(), QSize(720, 540));
    EXPECT_EQ(slide.pixel(19, 270), qRgb(255, 0, 0)); // 680 x 510 at (20, 15)
    EXPECT_NE(slide.pixel(21, 270), qRgb(255, 0, 0));
}

// The argument lists give an unreadable picture, a missing one, an unknown adjustment key, a size
// not in W x H form, and no output path. Each must exit non-zero with a message carrying the
// program's prefix and leave no output file.
TEST_F(CliRenderCommandsTest, ComposeReportsBadInputAndWritesNothing) {
    ASSERT_TRUE(WriteFile(Path("bad.jpg"), "no picture"));
    const QStringList bad[] = {
        {"compose", Path("bad.jpg"), Path("out.png")},
        {"compose", Path("missing.jpg"), Path("out.png")},
        {"compose", Path("bad.jpg"), Path("out.png"), "--set", "Sharpness=3"},
        {"compose", Path("bad.jpg"), Path("out.png"), "--size", "12by4"},
        {"compose", Path("bad.jpg")},
    };
    for (const QStringList& arguments : bad) {
        EXPECT_NE(Run(arguments), 0) << qPrintable(arguments.join(' '));
        EXPECT_TRUE(errors_.contains("quendra-cli:")) << qPrintable(errors_);
        EXPECT_FALSE(QFile::exists(Path("out.png")));
    }
}

TEST_F(CliRenderCommandsTest, NewMakesOneAlbumPerFolderAsAddDirectoryDoes) {
    QDir(dir_.path()).mkpath("first/sub.jpg");
    QDir(dir_.path()).mkpath("second");
    QDir(dir_.path()).mkpath("nothing");
    ASSERT_TRUE(QuadrantPicture(60, 40).save(Path("first/b.JPG"), "JPEG"));
    ASSERT_TRUE(QuadrantPicture(60, 40).save(Path("first/a.png")));
    ASSERT_TRUE(WriteFile(Path("first/c.jpeg"), "broken"));
    ASSERT_TRUE(WriteFile(Path("first/d.txt"), "ignored"));
    ASSERT_TRUE(QuadrantPicture(60, 40).save(Path("first/line\nbreak.png")));
    ASSERT_TRUE(QuadrantPicture(60, 40).save(Path("second/x.bmp")));

    ASSERT_EQ(Run({"new", Path("p.ids"), Path("first"), Path("nothing"), Path("second")}), 0)
        << qPrintable(errors_);
    EXPECT_TRUE(errors_.contains("nothing")) << qPrintable(errors_);
    EXPECT_TRUE(errors_.contains("line break")) << "a name a project cannot hold is refused, with a message";
    IniFile ini;
    ASSERT_TRUE(ini.Load(Path("p.ids")));
    EXPECT_EQ(ini.ReadString("Slides", "Count", ""), "2");
    EXPECT_EQ(ini.ReadString("Slides0", "Count", ""), "2");
    EXPECT_EQ(ini.ReadString("Slides0", "Photo0", ""), Path("first/a.png"));
    EXPECT_EQ(ini.ReadString("Slides0", "Photo1", ""), Path("first/b.JPG"));
    EXPECT_EQ(ini.ReadString("Slides1", "Photo0", ""), Path("second/x.bmp"));
    EXPECT_EQ(ini.ReadString("Slides0", "Index", ""), "0");
    // Each slide's transition code must lie in 9..20.
    for (const char* key : {"Trans0", "Trans1"}) {
        const int code = ini.ReadString("Slides0", key, "").toInt();
        EXPECT_GE(code, 9);
        EXPECT_LE(code, 20);
    }
    EXPECT_FALSE(ini.HasKey("Slides0", "AdjustGamma0"));
    EXPECT_FALSE(ini.HasKey("Slides0", "TextCount0"));
    EXPECT_TRUE(ini.ReadString("Audios0", "Audio0", "").endsWith("/Music/a1.mp3"));
    EXPECT_EQ(ini.ReadString("Audios0", "Count", ""), "1");
}

// Each run fails and no project file is written. The cases are a folder that does not exist, ten
// folders where at most nine are allowed, and a folder with no pictures.
TEST_F(CliRenderCommandsTest, NewRefusesMissingFoldersAndTooManyAlbums) {
    EXPECT_NE(Run({"new", Path("p.ids"), Path("absent")}), 0);
    QStringList ten = {"new", Path("p.ids")};
    for (int i = 0; i < 10; ++i)
        ten.append(dir_.path());
    EXPECT_NE(Run(ten), 0);
    EXPECT_TRUE(errors_.contains("at most 9")) << qPrintable(errors_);
    QDir(dir_.path()).mkdir("empty");
    EXPECT_NE(Run({"new", Path("p.ids"), Path("empty")}), 0);
    EXPECT_FALSE(QFile::exists(Path("p.ids")));
}

} // namespace
