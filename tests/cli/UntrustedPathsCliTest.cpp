// A project whose photo, music and menu paths name a FIFO, a folder, a link
// to /dev/zero or a file that keeps growing: "info" and a whole DVD run end
// in bounded time, skipping what cannot be loaded. Photos that are there but
// cannot be read are left out of the videos and named.
#include "core/IniFile.h"
#include "support/CliRunner.h"
#include "support/HostilePaths.h"
#include "support/TempEnvironment.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing data file turns
// into empty photo or music bytes rather than a failed assertion here.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs quendra-cli; a run that has not ended after `limitMs` is killed and
// fails the test.
CliRun RunCliWithin(const QStringList& arguments, int limitMs) {
    QProcess process;
    process.start(QUENDRA_CLI, arguments);
    CliRun run;
    // On a timeout the process is killed and waited for, so it cannot outlive the test, and the
    // run comes back with nothing read from the process.
    if (!process.waitForFinished(limitMs)) {
        ADD_FAILURE() << "quendra-cli " << arguments.join(' ').toStdString() << " did not end within "
                      << limitMs / 1000 << " s";
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash or kill counts as exit code -1, so a check for 0 fails instead of reading the exit
    // code of an abnormal end.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// One album made by "new" from a folder with one real photo, then given a
// hostile second photo, album music, menu music and menu picture.
QString WriteProject(TempEnvironment& env, HostilePaths& paths, HostileKind kind) {
    const QString photos = env.File("photos");
    // Only the real photo is in the folder that "new" sees, so the project starts as one valid
    // album before the other entries are written into it.
    QDir().mkpath(photos);
    const QString realPhoto = QString(QUENDRA_DATA) + "/MenuBack/01.jpg";
    QFile::copy(realPhoto, photos + "/one.jpg");
    const QString project = env.File("show.ids");
    const CliRun made = RunCliWithin({"new", project, photos}, 60000);
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();

    const QByteArray photo = FileBytes(realPhoto);
    const QByteArray music = FileBytes(QString(QUENDRA_DATA) + "/Music/blank.mp3");
    IniFile ini;
    EXPECT_TRUE(ini.Load(project));
    // Count 2 with a Photo1 entry makes the hostile path the album's second photo, after the one
    // "new" collected.
    ini.WriteInteger("Slides0", "Count", 2);
    ini.WriteString("Slides0", "Photo1", paths.Path(kind, "photo.jpg", photo));
    ini.WriteString("Slides0", "Trans1", "0");
    // The photo and the menu picture get the real JPEG bytes and both music entries the blank MP3,
    // so a loadable entry and a skipped one differ only in the kind of path, not in their content.
    ini.WriteInteger("Audios0", "Count", 1);
    ini.WriteString("Audios0", "Audio0", paths.Path(kind, "music.mp3", music));
    ini.WriteInteger("MenuAudio", "Count", 1);
    ini.WriteString("MenuAudio", "Audio0", paths.Path(kind, "menu.mp3", music));
    ini.WriteString("Menu", "Image", paths.Path(kind, "menu.jpg", photo));
    EXPECT_TRUE(ini.Save(project));
    return project;
}

struct KindCase {
    HostileKind kind;
    int photos; // the album's photos once loaded: one that is not a file keeps its entry
};
// Every kind expects two photos: as the field note says, an entry that cannot be loaded still
// keeps its place in the album.
const KindCase kKindCases[] = {
    {HostileKind::Fifo, 2},
    {HostileKind::Folder, 2},
    {HostileKind::DevZero, 2},
    {HostileKind::Growing, 2},
};

} // namespace

TEST(UntrustedPathsCli, InfoAndDvdRunEndAndSkipWhatCannotBeLoaded) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(HostileKindName(c.kind));
        TempEnvironment env;
        QDir().mkpath(env.File("hostile"));
        HostilePaths paths(env.File("hostile"));
        const QString project = WriteProject(env, paths, c.kind);

        // "info" gets a minute; a path that blocks or never stops growing would fail the test
        // through RunCliWithin instead of hanging it.
        const CliRun info = RunCliWithin({"info", project, "--json"}, 60000);
        ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(info.out.toUtf8()).object();
        const QJsonObject album = json["albums"].toArray().at(0).toObject();
        EXPECT_EQ(album["photos"].toArray().size(), c.photos);
        // Only the growing file is expected to load as album music, menu music and menu picture,
        // kept under its own path; the FIFO, the folder and the device link are expected to be
        // dropped from all three.
        const bool growing = c.kind == HostileKind::Growing;
        EXPECT_EQ(album["music"].toArray().size(), growing ? 1 : 0);
        EXPECT_EQ(json["menuMusic"].toArray().size(), growing ? 1 : 0);
        EXPECT_EQ(json["menuImage"].toString() == env.File("hostile/menu.jpg"), growing);

        const QString dvd = env.File("dvd");
        // The whole DVD run gets five minutes and must still leave a VIDEO_TS.IFO behind, whatever
        // kind the extra entries are.
        const CliRun run = RunCliWithin({"dvd", project, dvd, "--photo-duration", "1", "--trans-duration",
                                         "1", "--work", env.File("work")},
                                        300000);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(QFileInfo(dvd + "/VIDEO_TS/VIDEO_TS.IFO").isFile()) << run.err.toStdString();
    }
}

TEST(UntrustedPathsCli, PhotosThatCannotBeReadAreLeftOutAndNamed) {
    TempEnvironment env;
    QDir().mkpath(env.File("photos"));
    const QByteArray photo = FileBytes(QString(QUENDRA_DATA) + "/MenuBack/01.jpg");
    struct Photo {
        const char* name;
        QByteArray bytes;
    };
    // Good photos at both ends and three bad ones between them: an empty file, a JPEG cut to a
    // fiftieth of its bytes, and a PNG name over 4000 repeated bytes, so exactly the middle three
    // should be reported.
    const Photo photos[] = {
        {"1-good.jpg", photo},
        {"2-empty.jpg", {}},
        {"3-cut.jpg", photo.left(photo.size() / 50)},
        {"4-noise.png", QByteArray(4000, '\x5a')},
        {"5-good.jpg", photo},
    };
    const QString project = env.File("show.ids");
    // The project is written from scratch: Slides Count 1 gives one album, Slides0 Count 5 gives
    // it all the photos, each with transition code 0.
    IniFile ini;
    ini.WriteInteger("Slides", "Count", 1);
    ini.WriteInteger("Slides0", "Count", std::size(photos));
    for (int i = 0; i < int(std::size(photos)); ++i) {
        const QString path = env.File(QString("photos/") + photos[i].name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(photos[i].bytes);
        ini.WriteString("Slides0", QString("Photo%1").arg(i), path);
        ini.WriteString("Slides0", QString("Trans%1").arg(i), "0");
    }
    ASSERT_TRUE(ini.Save(project));

    QDir().mkpath(env.File("out"));
    const CliRun run = RunCliWithin({"mpeg", project, env.File("out"), "--photo-duration", "1",
                                     "--trans-duration", "1", "--work", env.File("work")},
                                    300000);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The message gives the count, then each unreadable photo's full path on its own indented
    // line, in project order.
    EXPECT_TRUE(run.err.contains("3 photos could not be read and were left out of the videos:\n  " +
                                 env.File("photos/2-empty.jpg") + "\n  " + env.File("photos/3-cut.jpg") +
                                 "\n  " + env.File("photos/4-noise.png") + "\n"))
        << run.err.toStdString();
    // Neither good photo may appear anywhere in the error output, so a readable photo is never
    // named as unreadable.
    EXPECT_FALSE(run.err.contains("good.jpg")) << run.err.toStdString();
}
