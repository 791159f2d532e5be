// Phone photos through the whole chain: "new" collects HEIC and WebP
// beside JPEG, and the album video shows a portrait photo stored sideways
// with its EXIF orientation upright, as it shows the same photo stored
// upright in a HEIC file.
#include "support/CliRunner.h"
#include "support/TempEnvironment.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QTransform>
#include <gtest/gtest.h>

namespace {

const QRgb kQuadrants[4] = {qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(40, 50, 210), qRgb(250, 250, 250)};

QImage UprightPortrait() {
    QImage picture(480, 640, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, kQuadrants[(y >= 320 ? 2 : 0) + (x >= 240 ? 1 : 0)]);
    return picture;
}

bool RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

int Distance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The part of a video frame that is not the black background.
QRect PictureArea(const QImage& frame) {
    QRect area;
    for (int y = 0; y < frame.height(); y += 2)
        for (int x = 0; x < frame.width(); x += 2)
            if (qGray(frame.pixel(x, y)) > 40) area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

TEST(PhonePhotosCli, SidewaysStoredPortraitsPlayUprightOnTheDisc) {
    TempEnvironment env;
    QDir(env.Path()).mkpath("phone");
    const QString upright = env.File("upright.png");
    ASSERT_TRUE(UprightPortrait().save(upright));
    // As a phone held upright stores it: turned a quarter anticlockwise,
    // with Orientation=6 to turn it back.
    const QString tagged = env.File("phone/1-portrait.jpg");
    ASSERT_TRUE(UprightPortrait().transformed(QTransform().rotate(270)).save(tagged, "JPEG", 95));
    ASSERT_TRUE(RunTool("exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=6", tagged}));
    ASSERT_TRUE(RunTool("convert", {upright, "-quality", "90", "HEIC:" + env.File("phone/2-portrait.heic")}));
    ASSERT_TRUE(RunTool("convert", {upright, "-quality", "90", env.File("phone/3-portrait.webp")}));

    const QString project = env.File("phone.ids");
    const CliRun made = RunCli({"new", project, env.File("phone")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains("3 photos")) << made.out.toStdString();
    // Still photos ("None"), so every frame shows them as they are.
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    for (int i = 0; i < 3; ++i)
        text.replace(QRegularExpression(QString("\\nTrans%1=\\d+").arg(i)), QString("\nTrans%1=0").arg(i));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    file.write(text.toUtf8());
    file.close();

    const CliRun mpeg = RunCli({"mpeg", project, env.File("video"), "--photo-duration", "2",
                                "--trans-duration", "1", "--back-color", "0"});
    ASSERT_EQ(mpeg.exitCode, 0) << mpeg.err.toStdString();
    ASSERT_TRUE(RunTool("ffmpeg", {"-v", "error", "-i", env.File("video/album0.mpg"), "-vf", "fps=2",
                                   env.File("video/frame-%03d.png")}));
    int uprightFrames = 0;
    const QStringList frames = QDir(env.File("video")).entryList({"frame-*.png"}, QDir::Files, QDir::Name);
    ASSERT_GT(frames.size(), 10);
    for (const QString& name : frames) {
        const QImage frame(env.File("video/" + name));
        const QRect area = PictureArea(frame);
        if (area.isEmpty()) continue; // the black lead-in and end
        // Every picture the album shows stands upright: taller than wide.
        EXPECT_GT(area.height(), area.width()) << name.toStdString();
        const QPoint centres[4] = {
            area.topLeft() + QPoint(area.width() / 4, area.height() / 4),
            area.topLeft() + QPoint(3 * area.width() / 4, area.height() / 4),
            area.topLeft() + QPoint(area.width() / 4, 3 * area.height() / 4),
            area.topLeft() + QPoint(3 * area.width() / 4, 3 * area.height() / 4),
        };
        // Frames in the middle of a fade from black are too dark to judge.
        if (qGray(frame.pixel(centres[3])) < 220) continue;
        ++uprightFrames;
        for (int i = 0; i < 4; ++i)
            EXPECT_LE(Distance(frame.pixel(centres[i]), kQuadrants[i]), 40) << name.toStdString() << " " << i;
    }
    // Each of the three photos is fully shown for at least two seconds.
    EXPECT_GE(uprightFrames, 9);
}
