#pragma once
// The photographs of the benchmarks: 200 JPEGs of 12 megapixels, made once
// with the ffmpeg command line (variations of the menu background photo,
// Mandelbrot views, soft gradients with texture, all with film grain) and
// kept in the temporary folder for later runs.
#include "core/AppPaths.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

constexpr int kBenchPhotoCount = 200;

struct PhotoSource {
    QString prefix;
    int count;
    QStringList arguments; // ffmpeg input and filters, before the output options
};

inline QList<PhotoSource> PhotoSources() {
    const QString grain = "noise=alls=7:allf=t";
    const QString menuPhoto = AppPaths::DataFolder() + "/MenuBack/01.jpg";
    return {
        {"photo",
         80,
         {"-loop", "1", "-framerate", "1", "-i", menuPhoto, "-vf",
          "crop=w=iw*0.75:h=ih*0.75:x=(iw-ow)*abs(sin(t*0.9)):y=(ih-oh)*abs(cos(t*0.7)),"
          "scale=4000:3000:flags=lanczos,hue=h=t*29:s=1+0.3*sin(t)," +
              grain}},
        {"mandelbrot",
         60,
         {"-f", "lavfi", "-i", "mandelbrot=size=1000x750:rate=1:maxiter=400:start_scale=2.5:end_scale=0.3",
          "-vf", "scale=4000:3000:flags=lanczos,hue=h=t*11," + grain}},
        {"sky",
         60,
         {"-f", "lavfi", "-i", "gradients=size=4000x3000:rate=1:n=3:speed=0.1", "-f", "lavfi", "-i",
          "cellauto=size=1000x750:rate=1:rule=110", "-filter_complex",
          "[1]scale=4000:3000:flags=neighbor,format=rgb24[c];[0]format=rgb24[g];"
          "[g][c]blend=all_mode=softlight:all_opacity=0.35," +
              grain}},
    };
}

inline QString BenchPhotoFolder() {
    return QDir::tempPath() + "/quendra-bench-thumbnails";
}

// The photos in name order, made on the first run.
inline QStringList Photos() {
    const QDir folder(BenchPhotoFolder());
    folder.mkpath(".");
    QStringList photos;
    for (const PhotoSource& source : PhotoSources()) {
        QStringList made;
        for (int i = 1; i <= source.count; ++i)
            made.append(folder.filePath(QString("%1-%2.jpg").arg(source.prefix).arg(i, 3, 10, QChar('0'))));
        if (!QFile::exists(made.last())) {
            QProcess ffmpeg;
            ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            ffmpeg.start("ffmpeg", QStringList{"-loglevel", "error", "-y"} + source.arguments +
                                       QStringList{"-frames:v", QString::number(source.count), "-q:v", "2",
                                                   folder.filePath(source.prefix + "-%03d.jpg")});
            ffmpeg.waitForFinished(-1);
        }
        photos += made;
    }
    return photos;
}

// `count` views into the menu background photo, "<prefix>-001.<extension>"
// and on, made once with the ffmpeg command line through `filters`.
inline QStringList MenuPhotoViews(const QString& prefix, const QString& extension, int count,
                                  const QString& filters, const QStringList& outputOptions = {}) {
    const QDir folder(BenchPhotoFolder());
    folder.mkpath(".");
    QStringList photos;
    for (int i = 1; i <= count; ++i)
        photos.append(
            folder.filePath(QString("%1-%2.%3").arg(prefix).arg(i, 3, 10, QChar('0')).arg(extension)));
    if (QFile::exists(photos.last())) return photos;
    const QString menuPhoto = AppPaths::DataFolder() + "/MenuBack/01.jpg";
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start("ffmpeg", QStringList{"-loglevel", "error", "-y", "-loop", "1", "-framerate", "1", "-i",
                                       menuPhoto, "-vf", filters, "-frames:v", QString::number(count)} +
                               outputOptions + QStringList{folder.filePath(prefix + "-%03d." + extension)});
    ffmpeg.waitForFinished(-1);
    return photos;
}

// `count` photographs of 24 megapixels (6000 x 4000), with film grain.
inline QStringList LargePhotos(int count) {
    return MenuPhotoViews("large", "jpg", count,
                          "crop=w=iw*0.8:h=ih*0.8:x=(iw-ow)*abs(sin(t*1.3)):y=(ih-oh)*abs(cos(t*0.9)),"
                          "scale=6000:4000:flags=lanczos,hue=h=t*37,noise=alls=7:allf=t",
                          {"-q:v", "2"});
}

// `count` PNG photographs of 5K (5120 x 2880), as an edited export, with
// film grain. A PNG has no reduced decode: each costs a full decode wherever
// it is loaded.
inline QStringList FiveKPngPhotos(int count) {
    return MenuPhotoViews("fivek", "png", count,
                          "crop=w=iw*0.7:h=ih*0.7:x=(iw-ow)*abs(sin(t*1.1)):y=(ih-oh)*abs(cos(t*0.8)),"
                          "scale=5120:2880:flags=lanczos,hue=h=t*41,noise=alls=7:allf=t");
}
