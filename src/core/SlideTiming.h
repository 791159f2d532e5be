#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// How long each slide of an album lasts. An album has one display time and
// one transition time; a photo may have its own of either (absent: the
// album's). A photo's transition is the one that brings it in. Times are
// seconds; frames are counted at the album's frame rate, each slide's own
// times rounded to whole frames.
struct TSlideLists;

namespace SlideTiming {

// A photo's own times, when it has them.
struct PhotoTimes {
    std::optional<double> display;
    std::optional<double> transition;
    bool operator==(const PhotoTimes&) const = default;
};

// The frames of one slide on the timeline: `fade` frames of cross-fade in
// from the slide before, then `show` frames of its own.
struct SlideFrames {
    qint64 fade = 0;
    qint64 show = 0;
    bool operator==(const SlideFrames&) const = default;
};

// The times a photo may have, in seconds: what the settings allow for an
// album (1..3600) for display; a transition may also be 0 (a cut).
constexpr double kShortestDisplay = 1;
constexpr double kLongestTime = 3600;

// Whether `seconds` is a display (transition) time a photo may have.
bool IsDisplayTime(double seconds);
bool IsTransitionTime(double seconds);

// A photo's frames with its own or the album's times.
SlideFrames PhotoFrames(const PhotoTimes& photo, int photoDuration, int transDuration, int frameRate);

// The frames of an album's slides framed by blank slides, as the renderer
// plays them: a leading blank of half a second, each photo with its own or
// the album's times, and a trailing blank that fades in over the album's
// transition time and shows for its display time.
std::vector<SlideFrames> AlbumFrames(const std::vector<PhotoTimes>& photos, int photoDuration,
                                     int transDuration, int frameRate);
// Their sum: the album's length in frames.
long long TotalFrames(const std::vector<SlideFrames>& slides);
// The frames of `album`'s video at `frameRate`: AlbumFrames of its photos, summed.
long long AlbumFrameCount(const TSlideLists& album, int frameRate);
// The seconds of an album's photos with their transitions (the blanks left
// out), as the album list shows them.
double PhotoSeconds(const TSlideLists& album);

// Display times that make the album last `seconds` (its music's length),
// transitions kept. Photos with their own display time keep their ratio to
// the others (a photo shown twice as long as the album's time stays twice
// as long); no photo gets less than kShortestDisplay. The times are whole
// frames at `frameRate`, rounded so that the album's frames add up to the
// length. Nothing when the music is too short for every photo at the
// shortest time: `problem` says why.
struct Fit {
    std::vector<double> display; // per photo, seconds
    QString problem;
};
Fit FitToLength(const std::vector<PhotoTimes>& photos, int photoDuration, int transDuration, int frameRate,
                double seconds);

} // namespace SlideTiming
