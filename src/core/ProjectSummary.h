#pragma once
#include <QString>

class TProject;
struct TSlideLists;

// Figures the album workspace shows: album captions, play times and the
// disc-size estimate.
class ProjectSummary {
public:
    // Seconds as hh:mm:ss, each part below 10 with a leading "0"; hours may
    // have more digits (7384 -> "02:03:04").
    static QString DurationText(qint64 seconds);
    // "n files - hh:mm:ss": n photos, each with its display and transition
    // time (its own or the album's).
    static QString AlbumCaption(const TSlideLists& album);
    // An album's frames in the estimate: its photos' display and transition
    // frames. The video has more: see SlideFrameSource.
    static qint64 EstimatedFrames(const TSlideLists& album, int frameRate);
    // The frames of albums 1..count as above.
    static qint64 EstimatedFrames(const TProject& project);
    // The estimate at 0.02 megabytes a frame: "0.00 GB" text and whole megabytes.
    static QString EstimateText(const TProject& project);
    static qint64 EstimateMegabytes(const TProject& project);
};
