// The descriptions and the highlight picture as the real spumux and
// dvdauthor read them, on a one-second MPEG made by the ffmpeg command line.
#include "production/AuthoringTexts.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One run of an external tool; exitCode is -1 when the tool is not installed, does not finish or
// does not exit normally, and the output then says which.
struct ToolRun {
    int exitCode = -1;
    QString output; // standard error, and standard output unless redirected
};

// Finds the program on PATH, optionally feeds standard input from a file, sends standard output to
// a file and sets VIDEO_FORMAT in a copy of the system environment, then runs it for at most a
// minute.
ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& inputFile = {},
                const QString& outputFile = {}, const QString& videoFormat = {}) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return {-1, program + " is not installed"};
    QProcess process;
    if (!inputFile.isEmpty()) process.setStandardInputFile(inputFile);
    if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
    if (!videoFormat.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VIDEO_FORMAT", videoFormat);
        process.setProcessEnvironment(environment);
    }
    process.start(path, arguments);
    // On a timeout, the process is killed and then waited for, so it has ended before the QProcess
    // is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {-1, program + " did not finish"};
    }
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // When standard output went to a file, there is nothing to read here, and the output holds
    // only standard error.
    const QString output =
        outputFile.isEmpty() ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
    // A crash reports -1 instead of whatever exit code QProcess holds.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, errors + output};
}

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    // True only if the file opened and the write did not return -1; the text is written as UTF-8.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// One case of the parameterised test: a display name, a layout, the ffmpeg -target value for the
// title clip and the TV standard for spumux and dvdauthor.
struct FormatCase {
    const char* name;
    AuthoringTexts::MenuLayout layout;
    const char* ffmpegTarget;
    const char* standard; // VIDEO_FORMAT for the tools
};

class AuthoringToolsTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(AuthoringToolsTest, SpumuxAndDvdauthorAcceptWhatWeWrite) {
    const FormatCase& format = GetParam();
    QTemporaryDir dir;
    // A folder name with an ampersand and quotes, so both XML descriptions must escape their paths
    // for the tools to find the files.
    const QString work = dir.filePath("work & \"more\"");
    ASSERT_TRUE(QDir().mkpath(work));
    const QString title = work + "/album0.mpg";
    // A one-second blue 720 x 480 clip with silent 48 kHz stereo, encoded by ffmpeg for the case's
    // DVD target; it serves as the menu video and as both titles.
    const ToolRun ffmpeg = RunTool(
        "ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=c=blue:s=720x480:d=1", "-f", "lavfi", "-i",
                   "anullsrc=r=48000:cl=stereo", "-t", "1", "-target", format.ffmpegTarget, title});
    ASSERT_EQ(ffmpeg.exitCode, 0) << ffmpeg.output.toStdString();

    const QString png = work + "/menu.png", menuXml = work + "/menu.xml", menu = work + "/menu.mpg";
    ASSERT_TRUE(AuthoringTexts::WriteHighlightPicture(format.layout, png));
    ASSERT_TRUE(WriteText(menuXml, AuthoringTexts::SubpictureDescription(format.layout, png)));
    // spumux reads the description from its argument and the video from standard input, and writes
    // the menu MPEG with the buttons to standard output.
    const ToolRun spumux = RunTool("spumux", {menuXml}, title, menu, format.standard);
    ASSERT_EQ(spumux.exitCode, 0) << spumux.output.toStdString();
    // Three colours means the highlight PNG held only black, yellow and the transparent colour;
    // one subtitle means the single spu element.
    EXPECT_TRUE(spumux.output.contains("PNG had 3 colors")) << spumux.output.toStdString();
    EXPECT_TRUE(spumux.output.contains("1 subtitles added")) << spumux.output.toStdString();

    const QString dvdFolder = dir.filePath("DVD 1");
    const QString dvdXml = work + "/dvd.xml";
    // The same clip is given twice, as two titles; the format follows the case's standard, always
    // with 4:3.
    ASSERT_TRUE(
        WriteText(dvdXml, AuthoringTexts::AuthoringDescription(dvdFolder, menu, {title, title},
                                                               VideoFormat(QString(format.standard) == "PAL"
                                                                               ? VideoFormat::System::Pal
                                                                               : VideoFormat::System::Ntsc,
                                                                           VideoFormat::Aspect::Standard))));
    const ToolRun dvdauthor = RunTool("dvdauthor", {"-x", dvdXml}, {}, {}, format.standard);
    ASSERT_EQ(dvdauthor.exitCode, 0) << dvdauthor.output.toStdString();
    EXPECT_TRUE(dvdauthor.output.contains(QString("TV standard: ") + QString(format.standard).toLower()));
    // VTS_01_0.VOB is the title set's menu, so its absence means the menu from spumux was not
    // authored.
    EXPECT_TRUE(QFile::exists(dvdFolder + "/VIDEO_TS/VTS_01_0.VOB")) << "the title set menu is missing";

    const ToolRun lsdvd = RunTool("lsdvd", {dvdFolder});
    // Both titles must be found, each about one second long.
    EXPECT_EQ(lsdvd.output.count(QRegularExpression("Title: \\d\\d, Length: 00:00:01")), 2)
        << lsdvd.output.toStdString();
}

// Named after each case's name field, so a failure shows which format broke.
INSTANTIATE_TEST_SUITE_P(
    Formats, AuthoringToolsTest,
    ::testing::Values(
        FormatCase{
            "NTSC", {640, 480, 720, 480, {{113, 65, 100, 80}, {270, 65, 100, 80}}}, "ntsc-dvd", "NTSC"},
        FormatCase{"PAL", {720, 540, 720, 576, {{140, 75, 100, 80}, {310, 75, 100, 80}}}, "pal-dvd", "PAL"},
        // Buttons dragged against and over the menu's edges.
        FormatCase{
            "NTSC_edges", {640, 480, 720, 480, {{2, 1, 100, 80}, {600, 440, 100, 80}}}, "ntsc-dvd", "NTSC"}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
