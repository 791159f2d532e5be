// Inputs the readers once mishandled (tests/fixtures/fuzz), as far as the
// render layer goes on with them.
#include "core/Settings.h"
#include "core/TProject.h"
#include "render/PictureLoader.h"
#include "render/PngChunks.h"
#include "render/SlideFrameSource.h"
#include "render/ThumbnailCache.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReaderRegressions, SettingsWithHugeDurationsGiveWholeVideoFrameCount) {
    TProject project;
    QString error;
    ASSERT_TRUE(Settings::Load(
        project, QString(QUENDRA_FIXTURES) + "/fuzz/fuzz-settings/settings-duration-sum-overflow.ini",
        &error))
        << error.toStdString();
    const TSlideLists& album = project.Albums[0];
    // 4 slides: 3 x (2147483647 + 2147483647) s at 30 frames, plus half a second.
    EXPECT_EQ(SlideFrameSource::FrameCount(4, album.PhotoDuration, album.TransDuration, project.FrameRate),
              3 * 4294967294LL * 30 + 15);
}

TEST(ReaderRegressions, PngWithAChunkLongerThanTheFileIsRefusedUnread) {
    // A text chunk at the end claims 1.8 GB; libpng allocated that much
    // before finding the file too short.
    const QString path =
        QString(QUENDRA_FIXTURES) + "/fuzz/fuzz-picture-loader/png-chunk-longer-than-file.png";
    QImage picture;
    QString error;
    EXPECT_FALSE(PictureLoader::Load(path, picture, {}, &error));
    EXPECT_EQ(
        error,
        QString("\"%1\" cannot be loaded: the file is damaged (a PNG chunk runs past its end)").arg(path));
    EXPECT_TRUE(picture.isNull());
}

TEST(ReaderRegressions, AvifWithAnEmptyFrameFailsWithAMessage) {
    // The AV1 decoder refuses the frame data (and keeps a few bytes of its
    // own, excused in the leak checker's list).
    const QString path = QString(QUENDRA_FIXTURES) + "/fuzz/fuzz-picture-loader/avif-damaged-frame.avif";
    QImage picture;
    QString error;
    EXPECT_FALSE(PictureLoader::Load(path, picture, {}, &error));
    EXPECT_TRUE(error.startsWith(QString("\"%1\" cannot be loaded: the HEIF data is damaged").arg(path)))
        << qPrintable(error);
    EXPECT_TRUE(picture.isNull());
}

TEST(ReaderRegressions, ThumbnailEntryWithAChunkLongerThanTheFileIsAMissUnread) {
    // A damaged cache entry whose text chunk claims more than the file holds:
    // libpng allocated 1.6 GB for it before finding the file too short.
    const QString path =
        QString(QUENDRA_FIXTURES) + "/fuzz/fuzz-thumbnail-cache/entry-chunk-longer-than-file.png";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(PngChunksFitInFile(file.readAll()));
    QTemporaryDir folder;
    const ThumbnailCache cache(folder.path());
    const ThumbnailCache::Entry entry{
        "quendra-thumbnail-2|/photos/holiday/beach.jpg|183245|1700000000000|110x80", path};
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_FALSE(cache.Load(entry, picture));
    EXPECT_EQ(picture.size(), QSize(3, 2)); // untouched

    // The entry the fuzzer starts from is whole: a hit.
    const ThumbnailCache::Entry seed{
        entry.key, QString(QUENDRA_FIXTURES) + "/../../fuzz/corpus/fuzz-thumbnail-cache/rgb-with-key.png"};
    EXPECT_TRUE(cache.Load(seed, picture));
    EXPECT_EQ(picture.size(), QSize(11, 8));
}
