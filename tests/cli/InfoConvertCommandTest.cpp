/*
 * Runs the info and convert subcommands on a project written the way a Windows build saves one:
 * CRLF line ends, Latin-1 bytes for é in the album text and in a photo path, and one photo path
 * that does not exist. The fixture's helpers create empty photo files and write raw bytes, and
 * WindowsProject builds that project text around the temporary folder. The tests check info's JSON
 * and text reports, check that convert keeps everything info reports, and run a table of bad
 * inputs that must each fail with a reason.
 */
#include "support/CliRunner.h"
#include "support/TempEnvironment.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class InfoConvertCommandTest : public ::testing::Test {
protected:
    // The photos only need to exist for the project to find them, so the file is created empty and
    // closed when the QFile goes out of scope.
    QString Touch(const QString& name) {
        QFile file(env.File(name));
        file.open(QIODevice::WriteOnly);
        return env.File(name);
    }
    void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // One album of three photos: a path with a Latin-1 é, a missing path and a path with a space,
    // with Trans values 12, 3 and 20; the thumbnail text also holds Latin-1 bytes.
    QByteArray WindowsProject() {
        Touch(QString::fromUtf8("photo é.jpg"));
        Touch("second photo.jpg");
        return "[Slides]\r\nCount=1\r\n[Slides0]\r\nCount=3\r\nIndex=1\r\nThumbX=113\r\nThumbY=65\r\n"
               "ThumbText=Summer \xE9t\xE9\r\nThumbW=100\r\nThumbH=80\r\nThumbFontColor=255\r\n"
               "ThumbFontName=MS Sans Serif\r\nThumbFontSize=8\r\nThumbFontCharset=1\r\nThumbFontStyle=1\r\n"
               "Photo0=" +
               env.Path().toUtf8() +
               "/photo \xE9.jpg\r\nTrans0=12\r\nAdjustRotate0=1\r\nTextCount0=1\r\n"
               "TextCount0TextCaption0=Hello\r\nPhoto1=/no/such/photo.jpg\r\nTrans1=3\r\nPhoto2=" +
               env.Path().toUtf8() +
               "/second photo.jpg\r\nTrans2=20\r\n[Audios0]\r\nCount=0\r\n[MenuAudio]\r\n"
               "Count=0\r\n[Menu]\r\nImage=0\r\n";
    }
    TempEnvironment env;
};

} // namespace

TEST_F(InfoConvertCommandTest, InfoReportsAlbumsAndEstimateAsJson) {
    const QString project = env.File("windows.ids");
    Write(project, WindowsProject());
    const CliRun run = RunCli({"info", project, "--json", "--photo-duration", "3", "--trans-duration", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonArray albums = json["albums"].toArray();
    ASSERT_EQ(albums.size(), 1);
    const QJsonObject album = albums[0].toObject();
    // The missing photo keeps its entry (a run leaves it out).
    EXPECT_EQ(album["photos"].toArray().size(), 3);
    // Each photo's Trans number comes back as a string in effects, in photo order.
    EXPECT_EQ(album["effects"].toArray()[1].toString(), "3");
    EXPECT_EQ(album["effects"].toArray()[2].toString(), "20");
    // Three photos of 3 s plus a 2 s transition each: 3 × 5 s = 15 s.
    EXPECT_EQ(album["caption"].toString(), "3 files - 00:00:15");
    // The estimate reckons the photos alone; the video frames them with a
    // blank slide at each end: (5 - 1) x 5 s x 30 + 15.
    EXPECT_EQ(album["estimatedFrames"].toInt(), 450);
    EXPECT_EQ(album["videoFrames"].toInt(), 615);
    EXPECT_EQ(json["videoFrames"].toInt(), 615);
    EXPECT_EQ(album["buttonText"].toString(), QString::fromUtf8("Summer été"));
    EXPECT_EQ(json["estimate"].toString(), "0.01 GB");

    // PAL counts 25 frames a second: the estimate is 3 × 5 s × 25 = 375 frames.
    const CliRun text = RunCli({"info", project, "--pal", "--photo-duration", "3", "--trans-duration", "2"});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains("3 files - 00:00:15, thumbnail 1, 512 video frames (375 in the disc-size "
                                  "estimate)"))
        << text.out.toStdString();
}

// Both info runs use default durations, so the full JSON can be compared as text; any field lost
// or changed by convert shows up as a difference.
TEST_F(InfoConvertCommandTest, ConvertOfAWindowsProjectKeepsTheModel) {
    const QString original = env.File("windows.ids");
    const QString converted = env.File("converted.ids");
    Write(original, WindowsProject());
    const CliRun convert = RunCli({"convert", original, converted});
    ASSERT_EQ(convert.exitCode, 0) << convert.err.toStdString();
    const CliRun before = RunCli({"info", original, "--json"});
    const CliRun after = RunCli({"info", converted, "--json"});
    ASSERT_EQ(after.exitCode, 0);
    EXPECT_EQ(before.out, after.out);
}

TEST_F(InfoConvertCommandTest, BadInputFailsWithAReason) {
    const QString broken = env.File("broken.ids");
    Write(broken, "[Slides]\r\nCount=many\r\n");
    // A project saved again by an editor as UTF-16, or with old Mac line ends.
    const QString utf16 = env.File("utf16.ids");
    // UTF-16 little-endian: the FF FE byte order mark, then the 19 UTF-16 units of the literal
    // without its terminating null, two bytes each.
    Write(utf16,
          QByteArray("\xFF\xFE", 2) +
              QByteArray::fromRawData(reinterpret_cast<const char*>(u"[Slides]\r\nCount=1\r\n"), 2 * 19));
    const QString carriageReturns = env.File("cr.ids");
    // Lone carriage returns with no line feeds, as old Mac editors saved text.
    Write(carriageReturns, "[Slides]\rCount=1\r[Slides0]\rCount=0\r");
    struct Case {
        QStringList arguments;
        const char* reason;
    };
    // Each case needs only a non-zero exit and the reason text in stderr; the broken project fails
    // on its Count value, which is checked only after the option errors are reported.
    const Case cases[] = {
        {{"info", broken}, "Count"},
        {{"info", utf16}, "is UTF-16 text, not a Quendra DVD Slideshow project"},
        {{"info", carriageReturns},
         "has lines ended by carriage returns alone, not a Quendra DVD Slideshow project"},
        {{"info", env.File("absent.ids")}, "does not exist"},
        {{"info"}, "usage"},
        {{"info", broken, "--cutting", "wide"}, "--cutting: \"wide\" is not a whole number"},
        {{"info", broken, "--back-color", "blue"}, "--back-color: \"blue\" is not a colour"},
        {{"info", broken, "--work"}, "--work needs a value"},
        {{"info", broken, "--wide"}, "Unknown option 'wide'"},
        {{"info", broken, env.File("more.ids")}, "usage: info PROJECT.ids [--json]"},
        {{"convert", broken, env.File("out.ids")}, "'many'"},
        {{"frobnicate"}, "unknown command"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
    }
    // A convert that fails on the broken project must not write its output file.
    EXPECT_FALSE(QFile::exists(env.File("out.ids")));
}
