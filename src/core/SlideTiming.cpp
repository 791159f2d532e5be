/*
 * Turns photo and album times into frame counts and fits display times to a music length. A
 * photo's own time is used only when it passes IsDisplayTime or IsTransitionTime; otherwise the
 * album's time is used. Each time is rounded to frames on its own. AlbumFrames puts a half-second
 * leading blank and an album-timed trailing blank around the photos. TotalFrames and
 * AlbumFrameCount sum those frames, and FitToLength subtracts the same blanks and transitions
 * before it shares out the rest.
 */
#include "core/SlideTiming.h"
#include "core/TSlideLists.h"
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace SlideTiming {

namespace {

qint64 Frames(double seconds, int frameRate) {
    // Rounds half away from zero: 2.5 s at 25 fps is 62.5 frames, which gives 63.
    return std::llround(seconds * frameRate);
}

double DisplayOf(const PhotoTimes& photo, int photoDuration) {
    // An own time outside the allowed range, such as 0.5 s or NaN, falls back to the album's time.
    return photo.display && IsDisplayTime(*photo.display) ? *photo.display : photoDuration;
}

double TransitionOf(const PhotoTimes& photo, int transDuration) {
    return photo.transition && IsTransitionTime(*photo.transition) ? *photo.transition : transDuration;
}

} // namespace

bool IsDisplayTime(double seconds) {
    return std::isfinite(seconds) && seconds >= kShortestDisplay && seconds <= kLongestTime;
}

bool IsTransitionTime(double seconds) {
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kLongestTime;
}

SlideFrames PhotoFrames(const PhotoTimes& photo, int photoDuration, int transDuration, int frameRate) {
    return {Frames(TransitionOf(photo, transDuration), frameRate),
            Frames(DisplayOf(photo, photoDuration), frameRate)};
}

std::vector<SlideFrames> AlbumFrames(const std::vector<PhotoTimes>& photos, int photoDuration,
                                     int transDuration, int frameRate) {
    std::vector<SlideFrames> slides;
    slides.reserve(photos.size() + 2);
    // Integer division: at 25 fps the leading blank is 12 frames, not 12.5 rounded.
    slides.push_back({0, frameRate / 2});
    for (const PhotoTimes& photo : photos)
        slides.push_back(PhotoFrames(photo, photoDuration, transDuration, frameRate));
    // The trailing blank takes the album's times unchecked; the widening to qint64 happens before
    // the multiplication, so it is done in 64 bits.
    slides.push_back({qint64(transDuration) * frameRate, qint64(photoDuration) * frameRate});
    return slides;
}

long long AlbumFrameCount(const TSlideLists& album, int frameRate) {
    std::vector<PhotoTimes> photos;
    photos.reserve(album.Slides().size());
    for (const TSlide& slide : album.Slides())
        photos.push_back(slide.Times);
    return TotalFrames(AlbumFrames(photos, album.PhotoDuration, album.TransDuration, frameRate));
}

// Sums unrounded seconds, so the result can differ slightly from the frame count divided by the
// frame rate.
double PhotoSeconds(const TSlideLists& album) {
    double seconds = 0;
    for (const TSlide& slide : album.Slides())
        seconds +=
            DisplayOf(slide.Times, album.PhotoDuration) + TransitionOf(slide.Times, album.TransDuration);
    return seconds;
}

long long TotalFrames(const std::vector<SlideFrames>& slides) {
    return std::accumulate(slides.begin(), slides.end(), 0LL, [](long long sum, const SlideFrames& slide) {
        return sum + slide.fade + slide.show;
    });
}

Fit FitToLength(const std::vector<PhotoTimes>& photos, int photoDuration, int transDuration, int frameRate,
                double seconds) {
    Fit fit;
    if (photos.empty()) return fit;
    // What the photos' display times must add up to: the rest of the album
    // (the blanks, every transition) stays as it is.
    double fixed = 0.5 + transDuration + photoDuration;
    for (const PhotoTimes& photo : photos)
        fixed += TransitionOf(photo, transDuration);
    // Example: three photos without their own times, album times 3 s and 2 s, and 30 s of music
    // give fixed = 0.5 + 2 + 3 + 3×2 = 11.5 and room = 18.5.
    const double room = seconds - fixed;
    const double count = double(photos.size());
    // NaN or infinite music lengths fail here too; the message shows a negative length as 0.
    if (!std::isfinite(room) || room < count * kShortestDisplay) {
        fit.problem = QCoreApplication::translate(
                          "SlideTiming", "The music (%1 s) is too short for %2 photos shown for %3 s "
                                         "each; it would need at least %4 s.")
                          .arg(std::max(0.0, seconds), 0, 'f', 1)
                          .arg(photos.size())
                          .arg(kShortestDisplay, 0, 'f', 0)
                          .arg(fixed + count * kShortestDisplay, 0, 'f', 1);
        return fit;
    }
    // Each photo's weight is its display time now; the weights share the
    // room. A photo that would fall below the shortest time gets that, and
    // the others share what is left, until every share is long enough.
    std::vector<double> weight;
    for (const PhotoTimes& photo : photos)
        weight.push_back(DisplayOf(photo, photoDuration));
    std::vector<bool> floored(photos.size(), false);
    fit.display.assign(photos.size(), kShortestDisplay);
    // Example: weights 1, 10, 10 and room 6. The first share is 6×1/21 ≈ 0.29, so it is floored to
    // 1. The next pass shares the remaining 5 between weights 20, giving 2.5 and 2.5.
    for (bool changed = true; changed;) {
        changed = false;
        double left = room;
        double weights = 0;
        for (size_t i = 0; i < photos.size(); ++i) {
            if (floored[i])
                left -= kShortestDisplay;
            else
                weights += weight[i];
        }
        for (size_t i = 0; i < photos.size(); ++i) {
            if (floored[i]) continue;
            fit.display[i] = left * weight[i] / weights;
            if (fit.display[i] < kShortestDisplay) {
                floored[i] = true;
                changed = true;
            }
        }
        // Every share is reset to the shortest time, so floored photos keep it and the next pass
        // overwrites the others.
        if (changed) std::fill(fit.display.begin(), fit.display.end(), kShortestDisplay);
    }
    // Whole frames, the rounding carried from photo to photo so that the
    // sum lands on the length's frame.
    double sum = 0;
    long long framesBefore = 0;
    for (double& display : fit.display) {
        // A share above kLongestTime is capped before it enters the running sum.
        sum += std::min(display, kLongestTime);
        // Never below the shortest time, which a carried rounding could
        // take a frame off.
        const long long framesAfter = std::max(std::llround(sum * frameRate),
                                               framesBefore + std::llround(kShortestDisplay * frameRate));
        // Example at 25 fps with 2.5 s and 2.5 s: the sums are 63 and 125 frames, so the displays
        // become 2.52 s and 2.48 s.
        display = double(framesAfter - framesBefore) / frameRate;
        framesBefore = framesAfter;
    }
    return fit;
}

} // namespace SlideTiming
