// Photos, menu pictures and side files named by paths that are not regular
// files: the picture loader, the thumbnail service and the side-file reader
// refuse them at once ("cannot be loaded" for the user), and read a growing
// file as it was when opened.
#include "core/TAdjust.h"
#include "render/Adjustments.h"
#include "render/PictureLoader.h"
#include "render/ThumbnailService.h"
#include "support/FlatPhoto.h"
#include "support/HostilePaths.h"
#include "support/TempEnvironment.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // Returns an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr auto kLimit = std::chrono::seconds(30);

} // namespace

TEST(UntrustedPictures, LoaderAndThumbnailsRefuseWhatIsNotAFile) {
    TempEnvironment env;
    // The real photo's bytes become the start of the growing file.
    const QByteArray photo = FileBytes(WriteFlatPhoto(env.File("real.jpg"), {64, 48}, Qt::darkCyan));
    for (const HostileKindCase& c : kHostileKindCases) {
        SCOPED_TRACE(HostileKindName(c.kind));
        // A fresh HostilePaths each round: when it goes at the round's end, its growing file's
        // writer stops and the file is removed.
        HostilePaths paths(env.Path());
        // The kind's number in the name keeps each path new, since FIFOs, folders and links from
        // earlier rounds stay.
        const QString path = paths.Path(c.kind, QString("photo%1.jpg").arg(int(c.kind)), photo);
        QImage picture, thumbnail;
        bool loaded = false;
        QString error;
        // A load that blocks past 30 s, as an open on an unwritten FIFO would, ends the test
        // program instead of hanging it.
        FinishesWithin(kLimit, "loading the photo and its thumbnail", [&] {
            loaded = PictureLoader::Load(path, picture, {}, &error);
            ThumbnailService service(
                [&](ThumbnailService::RequestId, const QImage& made) { thumbnail = made; },
                env.File("thumbnails"));
            service.Request(path, ThumbnailService::kGridEntry, TAdjust{});
            service.WaitForDone();
        });
        if (c.IsRead()) {
            EXPECT_TRUE(loaded) << error.toStdString();
            EXPECT_EQ(picture.size(), QSize(64, 48));
            EXPECT_FALSE(thumbnail.isNull());
            continue;
        }
        EXPECT_FALSE(loaded);
        // The message is the quoted path followed by the refusal, for example "\".../photo1.jpg\"
        // is a folder, not a file".
        EXPECT_EQ(error, QString("\"%1\" %2").arg(path, c.refusal));
        EXPECT_TRUE(thumbnail.isNull());
    }
}

TEST(UntrustedPictures, SideFileReaderSkipsWhatIsNotAFile) {
    TempEnvironment env;
    const QString picture = WriteFlatPhoto(env.File("menu.jpg"), {32, 24}, Qt::gray);
    // An INI side file with CRLF line ends, setting rotation 2 and brightness 15.
    const QByteArray sideFile = "[Adjust]\r\nRotate=2\r\nBrightness=15\r\n";
    for (const HostileKindCase& c : kHostileKindCases) {
        SCOPED_TRACE(HostileKindName(c.kind));
        HostilePaths paths(env.Path());
        paths.Path(c.kind, "menu.ini", sideFile);
        TAdjust adjust;
        bool read = false;
        QString error;
        FinishesWithin(kLimit, "reading the side file",
                       [&] { read = ReadSideFile(adjust, picture, &error); });
        EXPECT_EQ(read, c.IsRead()) << error.toStdString();
        // A refused side file leaves the adjustments at their defaults of 0.
        EXPECT_EQ(adjust.Rotate, read ? 2 : 0);
        EXPECT_EQ(adjust.Brightness, read ? 15 : 0);
        // Each round reuses the name menu.ini, so the file, link, FIFO or folder left by this
        // round is removed first.
        QFile::remove(env.File("menu.ini"));
        QDir(env.File("menu.ini")).removeRecursively();
    }
}
