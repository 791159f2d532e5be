#pragma once
#include "media/AudioDecoder.h"

#include <QStringList>

#include <memory>
#include <vector>

// The sound track of one encoding: its audio sources decoded in list order
// at 48 kHz stereo, and silence once the last has ended. A source that
// cannot be decoded is skipped. The sound fades in over the first second, a
// source of six seconds or more cross-fades into the next over their last
// and first two seconds,
// and, once the end is known (EndAt), the sound fades out over the last two
// seconds. Used by the encoding thread only.
class AudioTrack {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kFadeInSamples = kSampleRate;
    static constexpr int kFadeOutSamples = 2 * kSampleRate;
    static constexpr int kCrossFadeSamples = 2 * kSampleRate;
    static constexpr int kCrossFadeSeconds = kCrossFadeSamples / kSampleRate;
    // A source shorter than this is joined to the next without a cross-fade.
    static constexpr int kShortestCrossFadedSource = 3 * kCrossFadeSamples;

    explicit AudioTrack(QStringList sources) : sources_(std::move(sources)) {}

    // Fills count samples of each channel (planar float).
    void Read(float* left, float* right, int count);
    // The track ends at `sample`, counted from its start: the samples read
    // after it are silent, the kFadeOutSamples before it (half the track,
    // when shorter) fade out. To fade whole, call it before those samples
    // are read.
    void EndAt(qint64 sample) { end_ = sample; }
    // The sources that were skipped, each with the reason.
    const QStringList& Skipped() const { return skipped_; }

private:
    bool OpenNext();
    // Decodes from the current source onto the end of the read-ahead buffer,
    // up to `wanted` samples in it (read ones included); false when the
    // source ended first.
    bool Decode(size_t wanted);
    // Mixes the first samples of the next source into the read-ahead
    // buffer's last unread ones (the ended source's tail).
    void CrossFadeIntoNext();
    void ApplyFades(float* left, float* right, int count) const;

    QStringList sources_;
    int next_ = 0;
    std::unique_ptr<AudioDecoder> current_;
    QStringList skipped_;
    // Decoded ahead of what was read: the cross-fade needs a source's tail
    // before its end is reached.
    std::vector<float> aheadLeft_, aheadRight_;
    size_t read_ = 0;          // samples at the buffer's front already read
    qint64 sourceSamples_ = 0; // decoded from the current source
    qint64 position_ = 0;
    qint64 end_ = -1;
};
