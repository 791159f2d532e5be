#pragma once
#include <QImage>
#include <QProcess>
#include <QString>

// SSIM of frame `index` of `video` against `reference`, by ffmpeg: the
// frame is scaled to the reference's size first when their sizes differ
// (by area). -1 when ffmpeg reports none. `folder` takes the reference as
// a PNG.
inline double VideoFrameSsim(const QString& video, int index, const QImage& reference,
                             const QString& folder) {
    const QString png = folder + QString("/reference-%1.png").arg(index);
    reference.save(png);
    const QString scale = QString("scale=%1:%2:flags=area,").arg(reference.width()).arg(reference.height());
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v", "info", "-nostats", "-i", video, "-i", png, "-filter_complex",
                  QString("[0:v]select=eq(n\\,%1),%2format=rgb24[a];[1:v]format=rgb24[b];[a][b]ssim")
                      .arg(index)
                      .arg(scale),
                  "-frames:v", "1", "-f", "null", "-"});
    ffmpeg.waitForFinished(120000);
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    const qsizetype at = log.lastIndexOf("All:");
    return at < 0 ? -1 : log.mid(at + 4).section(' ', 0, 0).toDouble();
}
