#include "core/ProjectSummary.h"
#include "core/TProject.h"

namespace {
QString TwoDigits(qint64 value) {
    return value < 10 ? "0" + QString::number(value) : QString::number(value);
}
} // namespace

QString ProjectSummary::DurationText(qint64 seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

QString ProjectSummary::AlbumCaption(const TSlideLists& album) {
    const qint64 seconds = qint64(album.PhotoCount()) * (album.PhotoDuration + album.TransDuration);
    return QString::number(album.PhotoCount()) + " files - " + DurationText(seconds);
}

qint64 ProjectSummary::EstimatedFrames(const TSlideLists& album, int frameRate) {
    return qint64(album.PhotoCount()) * (album.PhotoDuration + album.TransDuration) * frameRate;
}

qint64 ProjectSummary::EstimatedFrames(const TProject& project) {
    qint64 frames = 0;
    for (int i = 0; i < project.AlbumCount(); ++i)
        frames += EstimatedFrames(project.Albums[i], project.FrameRate);
    return frames;
}

QString ProjectSummary::EstimateText(const TProject& project) {
    return QString::number(EstimatedFrames(project) * 0.02 / 1024, 'f', 2) + " GB";
}

qint64 ProjectSummary::EstimateMegabytes(const TProject& project) {
    return static_cast<qint64>(EstimatedFrames(project) * 0.02);
}
