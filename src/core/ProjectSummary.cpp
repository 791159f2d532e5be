#include "core/ProjectSummary.h"
#include "core/TProject.h"
#include <cmath>

namespace {
QString TwoDigits(qint64 value) {
    return value < 10 ? "0" + QString::number(value) : QString::number(value);
}

// Frames of the album's photos with their transitions, each with its own
// times or the album's. Summed in 64 bits: a settings file edited by hand
// may hold any two whole numbers.
qint64 PhotoFrames(const TSlideLists& album, int frameRate) {
    qint64 frames = 0;
    for (const TSlide& slide : album.Slides()) {
        const SlideTiming::SlideFrames photo =
            SlideTiming::PhotoFrames(slide.Times, album.PhotoDuration, album.TransDuration, frameRate);
        frames += photo.fade + photo.show;
    }
    return frames;
}
} // namespace

QString ProjectSummary::DurationText(qint64 seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

QString ProjectSummary::AlbumCaption(const TSlideLists& album) {
    const qint64 seconds = std::llround(SlideTiming::PhotoSeconds(album));
    return QString::number(album.PhotoCount()) + " files - " + DurationText(seconds);
}

qint64 ProjectSummary::EstimatedFrames(const TSlideLists& album, int frameRate) {
    return PhotoFrames(album, frameRate);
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
