// Every project file kept among the fixtures and the fuzzers' seeds, loaded
// and saved, must give exactly the bytes its saved copy in
// tests/fixtures/project-saves holds: the in-memory model may change, the
// file a user keeps may not. The photos the files name ("@PHOTOS@/NAME")
// are made in a temporary folder first, so that a load keeps what a user's
// load keeps. QUENDRA_WRITE_PROJECT_SAVES=1 writes the saved copies instead
// (only when the file format itself is meant to change).
#include "core/ProjectFile.h"
#include "core/TProject.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kPlaceholder = "@PHOTOS@";

QString FixturePath(const QString& relative) {
    return QDir::cleanPath(QString(QUENDRA_FIXTURES) + "/" + relative);
}

// Every ".ids" file of the fixtures and of the project file fuzzer's seeds.
QStringList ProjectFixtures() {
    QStringList files;
    for (const QString& folder : {FixturePath("."), FixturePath("../../fuzz/corpus/fuzz-project-file")}) {
        QDirIterator it(folder, {"*.ids"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.contains("/project-saves/")) files.append(file);
        }
    }
    files.sort();
    return files;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files a load looks for; their pictures do not matter to it.
void WritePhotos(const QString& folder) {
    for (const char* name : {"a.png", "b.jpg", "menu.png", "Spring/photo1.jpg", "Autumn/photo1.jpg"}) {
        const QString path = folder + "/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
}

// Loads `text` as a project file whose photos are in `photos`, saves it,
// and gives the saved bytes with the placeholder back in place.
QByteArray LoadAndSave(QByteArray text, const QString& photos, const QString& loadPath) {
    text.replace(kPlaceholder.toUtf8(), photos.toUtf8());
    QFile file(loadPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return "cannot write";
    file.close();
    TProject project;
    QString error;
    ProjectFile::Load(project, loadPath, &error);
    QByteArray saved = ProjectFile::ToBytes(project);
    return saved.replace(photos.toUtf8(), kPlaceholder.toUtf8());
}

} // namespace

TEST(ProjectFixtureSave, EveryFixtureSavesToTheSameBytes) {
    QTemporaryDir dir;
    const QString photos = dir.filePath("photos");
    WritePhotos(photos);
    const bool writeSaves = qEnvironmentVariableIntValue("QUENDRA_WRITE_PROJECT_SAVES") == 1;
    const QStringList fixtures = ProjectFixtures();
    ASSERT_GE(fixtures.size(), 5);
    for (const QString& fixture : fixtures) {
        SCOPED_TRACE(fixture.toStdString());
        const QByteArray saved = LoadAndSave(ReadAll(fixture), photos, dir.filePath("load.ids"));
        const QString savedCopy = FixturePath("project-saves/" + QFileInfo(fixture).fileName());
        if (writeSaves) {
            QFile file(savedCopy);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(saved);
            continue;
        }
        EXPECT_EQ(saved.toStdString(), ReadAll(savedCopy).toStdString());
    }
}

TEST(ProjectFixtureSave, ASavedProjectSavesAgainUnchanged) {
    QTemporaryDir dir;
    const QString photos = dir.filePath("photos");
    WritePhotos(photos);
    for (const QString& fixture : ProjectFixtures()) {
        SCOPED_TRACE(fixture.toStdString());
        const QByteArray savedCopy = ReadAll(FixturePath("project-saves/" + QFileInfo(fixture).fileName()));
        ASSERT_FALSE(savedCopy.isEmpty());
        EXPECT_EQ(LoadAndSave(savedCopy, photos, dir.filePath("load.ids")).toStdString(),
                  savedCopy.toStdString());
    }
}
