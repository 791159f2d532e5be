#include "media/AudioTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A smooth rise from 0 to 1 over x in [0, 1] (half a cosine wave): no click
// at either end.
float Rise(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return float(0.5 - 0.5 * std::cos(std::numbers::pi * x));
}

} // namespace

bool AudioTrack::OpenNext() {
    current_.reset();
    while (next_ < sources_.size()) {
        auto decoder = std::make_unique<AudioDecoder>();
        QString error;
        const AudioDecoder::Format format{kSampleRate, 2, AV_SAMPLE_FMT_FLTP, {}};
        if (decoder->Open(sources_.at(next_++), format, &error)) {
            current_ = std::move(decoder);
            sourceSamples_ = 0;
            return true;
        }
        skipped_.append(error);
    }
    return false;
}

bool AudioTrack::Decode(size_t wanted) {
    while (current_ && aheadLeft_.size() < wanted) {
        const size_t have = aheadLeft_.size();
        aheadLeft_.resize(wanted);
        aheadRight_.resize(wanted);
        uint8_t* planes[2] = {reinterpret_cast<uint8_t*>(aheadLeft_.data() + have),
                              reinterpret_cast<uint8_t*>(aheadRight_.data() + have)};
        const int read = current_->Read(planes, int(wanted - have));
        sourceSamples_ += read;
        aheadLeft_.resize(have + read);
        aheadRight_.resize(have + read);
        if (read == 0) return false;
    }
    return true;
}

void AudioTrack::CrossFadeIntoNext() {
    // A brief source (a jingle, a moment of silence) is joined as it is.
    const bool song = sourceSamples_ >= kShortestCrossFadedSource;
    const size_t tail = song ? std::min<size_t>(aheadLeft_.size() - read_, kCrossFadeSamples) : 0;
    const size_t start = aheadLeft_.size() - tail;
    std::vector<float> ended[2] = {{aheadLeft_.begin() + start, aheadLeft_.end()},
                                   {aheadRight_.begin() + start, aheadRight_.end()}};
    aheadLeft_.resize(start);
    aheadRight_.resize(start);
    if (!OpenNext()) {
        aheadLeft_.insert(aheadLeft_.end(), ended[0].begin(), ended[0].end());
        aheadRight_.insert(aheadRight_.end(), ended[1].begin(), ended[1].end());
        return;
    }
    Decode(start + tail);
    const size_t next = aheadLeft_.size() - start; // may be short: a brief source
    aheadLeft_.resize(start + tail, 0.0f);
    aheadRight_.resize(start + tail, 0.0f);
    for (size_t i = 0; i < tail; ++i) {
        const double x = (i + 0.5) / tail;
        // Equal power: the sum keeps its loudness through the overlap.
        const float in = float(std::sin(x * std::numbers::pi / 2)),
                    out = float(std::cos(x * std::numbers::pi / 2));
        const float keep = i < next ? 1.0f : 0.0f;
        aheadLeft_[start + i] = ended[0][i] * out + aheadLeft_[start + i] * in * keep;
        aheadRight_[start + i] = ended[1][i] * out + aheadRight_[start + i] * in * keep;
    }
    if (tail > 0 && next < tail) current_.reset(); // the next source is already over
}

void AudioTrack::Read(float* left, float* right, int count) {
    // What was read is dropped from the buffer's front now and then, not at
    // every read: the buffer holds seconds, a read takes milliseconds.
    if (read_ >= size_t(kCrossFadeSamples)) {
        aheadLeft_.erase(aheadLeft_.begin(), aheadLeft_.begin() + read_);
        aheadRight_.erase(aheadRight_.begin(), aheadRight_.begin() + read_);
        read_ = 0;
    }
    const size_t wanted = read_ + size_t(count) + kCrossFadeSamples;
    while (aheadLeft_.size() < wanted) {
        if (!current_ && !OpenNext()) break;
        if (!Decode(wanted)) CrossFadeIntoNext();
    }
    const int filled = int(std::min<size_t>(aheadLeft_.size() - read_, count));
    std::copy_n(aheadLeft_.begin() + read_, filled, left);
    std::copy_n(aheadRight_.begin() + read_, filled, right);
    read_ += filled;
    std::fill(left + filled, left + count, 0.0f);
    std::fill(right + filled, right + count, 0.0f);
    ApplyFades(left, right, count);
    position_ += count;
}

void AudioTrack::ApplyFades(float* left, float* right, int count) const {
    // A track shorter than four seconds fades out over its second half.
    const qint64 fadeOut = std::min<qint64>(kFadeOutSamples, std::max<qint64>(1, end_ / 2));
    const qint64 fadeOutStart = end_ < 0 ? -1 : end_ - fadeOut;
    if (position_ >= kFadeInSamples && (end_ < 0 || position_ + count <= fadeOutStart)) return;
    for (int i = 0; i < count; ++i) {
        const qint64 at = position_ + i;
        float gain = at < kFadeInSamples ? Rise((at + 0.5) / kFadeInSamples) : 1.0f;
        if (end_ >= 0 && at >= fadeOutStart) gain *= Rise(double(end_ - at - 0.5) / fadeOut);
        left[i] *= gain;
        right[i] *= gain;
    }
}
