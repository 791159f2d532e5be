#pragma once
#include "core/VideoFormat.h"
#include <QString>
#include <QtGlobal>

// How a project's DVD fills a 4.7 GB disc, and the video bit rate that makes
// it fit. Pure arithmetic on the lengths of the titles and the menu.
//
// The titles are encoded at the program's usual average rate unless the disc
// would then not fit; the rate is then lowered for every title so that the
// whole disc (video, audio, menu, multiplexing and file-system overhead) plus
// a 2 % margin fits. The rate never goes below 2 Mbit/s: a project that does
// not fit even then is refused, with the minutes of slideshow to remove.
//
// The predicted size reckons the pictures at their average video rate, which
// the encoder reaches on detailed photos (smooth slides come out smaller),
// except the blank slides that frame each album, which cost next to nothing.
// The still menu is reckoned at the usual rate for its music's length, an
// upper bound: a still spends less the smoother its picture is.
class DiscPlan {
public:
    static constexpr qint64 kDiscBytes = 4'700'000'000;
    static constexpr int kFloorVideoBitRate = 2'000'000;
    static constexpr int kAudioBitRate = 192'000;
    static constexpr int kMaxVideoBitRate = 9'000'000;
    static constexpr int kVideoBufferBits = 224 * 1024 * 8;

    // The usual average video rate: 0.02 MB of disc a frame less the audio.
    static int DefaultVideoBitRate(bool pal);
    static double FramesPerSecond(bool pal) {
        return VideoFormat(pal ? VideoFormat::System::Pal : VideoFormat::System::Ntsc,
                           VideoFormat::Aspect::Standard)
            .FramesPerSecond();
    }

    struct Input {
        bool pal = false;
        qint64 titleFrames = 0; // the frames of all titles together
        qint64 blankFrames = 0; // of these, the frames of blank slides
        int titleCount = 0;
        qint64 menuFrames = 0;
    };
    static DiscPlan Make(const Input& input);

    // Whether the run may start: the planned rate is at least the floor.
    bool Fits() const { return minutesToRemove_ == 0; }
    // The planned average video rate of the titles in bits per second (the
    // floor when the project does not fit).
    int VideoBitRate() const { return videoBitRate_; }
    // True when the rate is below the usual one.
    bool Lowered() const { return videoBitRate_ < DefaultVideoBitRate(pal_); }
    // The disc's predicted size at the planned rate, without the margin.
    qint64 PredictedBytes() const { return predictedBytes_; }
    // Whole minutes of slideshow to remove before the project fits; 0 when it fits.
    int MinutesToRemove() const { return minutesToRemove_; }

    // "X.XX GB of 4.70 GB" for the predicted size (1 GB = 1,000,000,000 bytes).
    QString SizeText() const { return SizeText(predictedBytes_); }
    static QString SizeText(qint64 bytes);
    // What the user is told when the project does not fit.
    QString RefusalMessage() const;

private:
    static qint64 DiscBytes(const Input& input, double videoBitRate);

    bool pal_ = false;
    int videoBitRate_ = 0;
    qint64 predictedBytes_ = 0;
    int minutesToRemove_ = 0;
};
