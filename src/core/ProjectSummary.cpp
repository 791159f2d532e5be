#include "core/ProjectSummary.h"
#include "core/TProject.h"

namespace {
QString TwoDigits(qint64 value) {
    return value < 10 ? "0" + QString::number(value) : QString::number(value);
}

// Seconds a photo takes with its transition. Summed in 64 bits: a settings
// file edited by hand may hold any two whole numbers.
qint64 SlideSeconds(const TSlideLists& album) {
    return qint64(album.PhotoDuration) + album.TransDuration;
}
} // namespace

QString ProjectSummary::DurationText(qint64 seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

QString ProjectSummary::AlbumCaption(const TSlideLists& album) {
    const qint64 seconds = album.PhotoCount() * SlideSeconds(album);
    return QString::number(album.PhotoCount()) + " files - " + DurationText(seconds);
}

qint64 ProjectSummary::EstimatedFrames(const TSlideLists& album, int frameRate) {
    return album.PhotoCount() * SlideSeconds(album) * frameRate;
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
