// Loads any bytes as a ".ids" project file, saves the project again and
// draws from it what production draws: the menu still and one frame of each
// album, at a small size.
//
// The seed projects name their photos "@PHOTOS@/NAME"; each input has that
// placeholder replaced by the fuzzer's folder, where a few small photos are
// written at start-up, so that the composition gets past loading the photo.
#include "FuzzFile.h"
#include "core/ProjectFile.h"
#include "core/TProject.h"
#include "production/MenuPictures.h"
#include "render/SlideComposer.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

const QSize kFrame(64, 48);

void WritePhotos(const FuzzFile& folder) {
    QImage photo(24, 16, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QPainter(&photo).fillRect(0, 0, 12, 8, Qt::yellow);
    if (!photo.save(folder.Path("a.png")) || !photo.save(folder.Path("b.jpg")) ||
        !photo.transformed(QTransform().rotate(90)).save(folder.Path("menu.png")))
        qFatal("cannot write the fuzz photos");
}

void DrawFrames(const TProject& project) {
    ComposeMenuFrame(project, kFrame);
    for (int i = 0; i < project.AlbumCount(); ++i) {
        const TSlideLists& album = project.Albums[i];
        if (album.PhotoCount() == 0) continue;
        QImage frame;
        ComposeFrame(album.Slide(0).Path, frame, project.BackColor, false, album.Slide(0).Adjust,
                     kFrame.width(), kFrame.height(), project.Cutting);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Captions and button texts need fonts.
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile folder;
    static const bool photosWritten = (WritePhotos(folder), true);
    (void)photosWritten;
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    bytes.replace("@PHOTOS@", QFile::encodeName(QFileInfo(folder.Path("a.png")).absolutePath()));
    const QString path = folder.Write("project.ids", reinterpret_cast<const uint8_t*>(bytes.constData()),
                                      size_t(bytes.size()));
    TProject project;
    QString error;
    QStringList missing;
    if (!ProjectFile::Load(project, path, &error, &missing)) return 0;
    ProjectFile::Save(project, folder.Path("saved.ids"), nullptr, &error);
    DrawFrames(project);
    return 0;
}
