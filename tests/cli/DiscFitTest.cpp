// Every DVD fits its disc: the plan that info shows, the rate a dvd run
// uses, the refusal of a project too long, and the predicted size against a
// real DVD folder.
#include "support/CliRunner.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

class DiscFitTest : public ::testing::Test {
protected:
    // One album of `photos` copies of one photo; with --photo-duration 8
    // --trans-duration 2 each photo is 10 seconds of slideshow.
    QString LongProject(int photos) {
        const QString photo = env.File("photo.jpg");
        if (!QFile::exists(photo)) QFile::copy(QString(QUENDRA_DATA) + "/MenuBack/01.jpg", photo);
        QByteArray ids = "[Slides]\nCount=1\n[Slides0]\nCount=" + QByteArray::number(photos) + "\n";
        for (int i = 0; i < photos; ++i)
            ids += "Photo" + QByteArray::number(i) + "=" + photo.toUtf8() + "\nTrans" +
                   QByteArray::number(i) + "=9\n";
        ids += "[MenuAudio]\nCount=0\n[Menu]\nImage=0\n";
        const QString path = env.File(QString("long%1.ids").arg(photos));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ids) == ids.size());
        return path;
    }
    QJsonObject InfoJson(const QString& project, const QStringList& options = {}) {
        const CliRun run =
            RunCli(QStringList{"info", project, "--json", "--photo-duration", "8", "--trans-duration", "2"} +
                   options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }
    TempEnvironment env;
};

qint64 FolderBytes(const QString& folder) {
    qint64 bytes = 0;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        bytes += files.nextFileInfo().size();
    return bytes;
}

bool Ffmpeg(const QStringList& arguments) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-loglevel", "error", "-y"} + arguments);
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0;
}

// A project of noisy photos (hard to compress, like a real album's) with a
// menu picture and music: the disc plan's worst case.
QString NoisyProject(TempEnvironment& env) {
    const QString photos = env.File("photos");
    QDir().mkpath(photos);
    const QString source = QString(QUENDRA_DATA) + "/MenuBack/01.jpg";
    EXPECT_TRUE(Ffmpeg({"-loop", "1", "-framerate", "1", "-i", source, "-vf",
                        "crop=w=iw*0.75:h=ih*0.75:x=(iw-ow)*abs(sin(t*0.9)):y=(ih-oh)*abs(cos(t*0.7)),"
                        "scale=800:600,hue=h=t*29,noise=alls=40:allf=t,scale=1600:1200:flags=neighbor",
                        "-frames:v", "12", "-q:v", "2", photos + "/photo%02d.jpg"}));
    const QString menu = env.File("menu.jpg");
    EXPECT_TRUE(Ffmpeg({"-i", source, "-vf", "noise=alls=40", "-q:v", "2", menu}));
    const QString music = env.File("menu.wav");
    EXPECT_TRUE(WriteToneWav(music, 4));
    const QString project = env.File("show.ids");
    EXPECT_EQ(RunCli({"new", project, photos}).exitCode, 0);
    QFile file(project);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray ids = file.readAll();
    file.close();
    ids.replace(ids.mid(ids.indexOf("[MenuAudio]")),
                "[MenuAudio]\nCount=1\nAudio0=" + music.toUtf8() + "\n[Menu]\nImage=" + menu.toUtf8() + "\n");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ids);
    file.close();
    return project;
}

} // namespace

struct LengthCase {
    int photos;   // 10 seconds each
    int rateKbps; // -1: lowered below the usual 4836
    bool fits;
};

// Short projects keep the usual rate, long ones get a lower one whose disc
// fits with its margin, too long ones are refused with the minutes to remove.
TEST_F(DiscFitTest, InfoShowsThePlannedRateAndSize) {
    const LengthCase cases[] = {{360, 4836, true}, {1080, -1, true}, {2160, 2000, false}};
    for (const LengthCase& c : cases) {
        const QString project = LongProject(c.photos);
        const QJsonObject json = InfoJson(project);
        const int rate = json["videoBitrateKbps"].toInt();
        if (c.rateKbps > 0)
            EXPECT_EQ(rate, c.rateKbps) << c.photos;
        else
            EXPECT_TRUE(rate >= 2000 && rate < 4836) << c.photos << ": " << rate;
        EXPECT_EQ(json["fitsDisc"].toBool(), c.fits) << c.photos;
        const qint64 bytes = json["discBytes"].toInteger();
        EXPECT_EQ(json["discSize"].toString(), QString("%1 GB of 4.70 GB").arg(bytes / 1e9, 0, 'f', 2));
        if (c.fits) {
            EXPECT_LE(bytes, 4'700'000'000 / 1.02) << c.photos << ": fits with the margin";
            EXPECT_EQ(json["minutesToRemove"].toInt(), 0);
        } else {
            EXPECT_GT(bytes, 4'700'000'000);
            EXPECT_GT(json["minutesToRemove"].toInt(), 60) << "six hours leave about 90 minutes too many";
        }

        const CliRun text = RunCli({"info", project, "--photo-duration", "8", "--trans-duration", "2"});
        EXPECT_TRUE(text.out.contains(QString("Video bitrate: %1 kbit/s\n").arg(rate)))
            << text.out.toStdString();
        EXPECT_TRUE(text.out.contains("Disc size: " + json["discSize"].toString() + "\n"));
    }
}

// A project too long for the disc even at 2 Mbit/s: the run does not start,
// the user is told how much to remove, nothing is made.
TEST_F(DiscFitTest, DvdRefusesAProjectTooLongAndMakesNothing) {
    const QString project = LongProject(2160);
    const QString output = env.File("dvd");
    const QString work = env.File("work");
    const CliRun run = RunCli(
        {"dvd", project, output, "--iso", "--work", work, "--photo-duration", "8", "--trans-duration", "2"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("too long for one DVD")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(
        QString("remove at least %1 minutes").arg(InfoJson(project)["minutesToRemove"].toInt())))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_FALSE(QFile::exists(output + ".iso"));
    EXPECT_TRUE(QDir(work).isEmpty()) << "no work file was made";
}

// The prediction against a real DVD folder. The photos carry fine grain at
// the picture's own scale and the menu background too, so the encoder spends
// the whole rate, as it does on detailed photos; smoother pictures come out
// smaller than predicted. The menu music is short: a still menu is reckoned
// at its full rate, an upper bound.
TEST_F(DiscFitTest, PredictedSizeIsWithinThreePercentOfTheRealFolder) {
    const QString project = NoisyProject(env);
    for (const QString aspect : {"4:3", "16:9"}) {
        SCOPED_TRACE(qPrintable(aspect));
        const QJsonObject plan = InfoJson(project, {"--aspect", aspect});
        ASSERT_EQ(plan["aspect"].toString(), aspect);
        ASSERT_EQ(plan["videoBitrateKbps"].toInt(), 4836);
        const QString output = env.File("dvd " + QString(aspect).replace(':', '-'));
        const CliRun run = RunCli({"dvd", project, output, "--work", env.File("work"), "--photo-duration",
                                   "8", "--trans-duration", "2", "--aspect", aspect});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const double predicted = plan["discBytes"].toDouble();
        const double real = FolderBytes(output);
        EXPECT_NEAR(predicted / real, 1.0, 0.03) << "predicted " << predicted << ", real " << real;
    }
}
