#pragma once
#include "media/AudioDecoder.h"

#include <QStringList>

#include <memory>

// The sound track of one encoding: its audio sources decoded in list order
// at 48 kHz stereo, joined, and silence once the last has ended. A source
// that cannot be decoded is skipped. Used by the encoding thread only.
class AudioTrack {
public:
    static constexpr int kSampleRate = 48000;

    explicit AudioTrack(QStringList sources) : sources_(std::move(sources)) {}

    // Fills count samples of each channel (planar float).
    void Read(float* left, float* right, int count);
    // The sources that were skipped, each with the reason.
    const QStringList& Skipped() const { return skipped_; }

private:
    bool OpenNext();

    QStringList sources_;
    int next_ = 0;
    std::unique_ptr<AudioDecoder> current_;
    QStringList skipped_;
};
