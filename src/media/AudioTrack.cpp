#include "media/AudioTrack.h"

#include <algorithm>

bool AudioTrack::OpenNext() {
    current_.reset();
    while (next_ < sources_.size()) {
        auto decoder = std::make_unique<AudioDecoder>();
        QString error;
        const AudioDecoder::Format format{kSampleRate, 2, AV_SAMPLE_FMT_FLTP, {}};
        if (decoder->Open(sources_.at(next_++), format, &error)) {
            current_ = std::move(decoder);
            return true;
        }
        skipped_.append(error);
    }
    return false;
}

void AudioTrack::Read(float* left, float* right, int count) {
    int filled = 0;
    while (filled < count) {
        if (!current_ && !OpenNext()) break;
        uint8_t* planes[2] = {reinterpret_cast<uint8_t*>(left + filled),
                              reinterpret_cast<uint8_t*>(right + filled)};
        const int read = current_->Read(planes, count - filled);
        if (read == 0) current_.reset();
        filled += read;
    }
    std::fill(left + filled, left + count, 0.0f);
    std::fill(right + filled, right + count, 0.0f);
}
