/*
 * Plays one decoded music file into the mixer. Open measures the file and sets up an SDL audio
 * stream that converts the decoder's 16-bit output to the mixer's rate and channels. On the audio
 * thread, MixInto has FeedConverter decode chunks into that stream until it holds a callback's
 * worth, then adds the converted bytes to the output. Play, Pause, SetPosition and the position
 * queries take the same mutex as MixInto, so the decoder, the counters and the flags change under
 * one lock. Open must succeed before any other call.
 */
#include "media/AudioChannel.h"

#include "media/SdlAudio.h"

#include <cmath>

namespace {
// Chunk size for each decode, in samples per channel; decoded_ holds one chunk, for example 1024 ×
// 4 bytes for stereo.
constexpr int kChunkSamples = 1024;
}

bool AudioChannel::Open(const QString& path, const QByteArray& container, QString* error) {
    AudioDecoder::Format format;
    format.container = container;
    if (!decoder_.Open(path, format, error)) return false;
    sampleRate_ = decoder_.OutputFormat().sampleRate;
    // Two bytes per 16-bit sample times the channel count, so stereo gives 4 and mono gives 2.
    bytesPerSample_ = decoder_.OutputFormat().channels * 2;
    // CountSamples opens the file again on its own. Its count is at the file's rate, which is also
    // the decoder's output rate here because the format leaves the rate at 0.
    lengthSamples_ = AudioDecoder::CountSamples(path, container);
    if (lengthSamples_ < 0) {
        if (error) *error = QString("\"%1\": cannot be measured").arg(path);
        return false;
    }
    converter_.reset(SDL_NewAudioStream(AUDIO_S16SYS, Uint8(bytesPerSample_ / 2), sampleRate_, AUDIO_S16SYS,
                                        SdlAudio::kChannels, SdlAudio::kSampleRate));
    if (!converter_) {
        if (error) *error = QString("\"%1\": cannot convert its sound for output").arg(path);
        return false;
    }
    decoded_.resize(size_t(kChunkSamples) * bytesPerSample_);
    return true;
}

bool AudioChannel::Play() {
    std::lock_guard lock(mutex_);
    if (ended_) return false;
    playing_ = true;
    return true;
}

bool AudioChannel::Pause() {
    std::lock_guard lock(mutex_);
    playing_ = false;
    return true;
}

bool AudioChannel::IsPlaying() {
    std::lock_guard lock(mutex_);
    return playing_ && !ended_;
}

qint64 AudioChannel::PositionBytes() {
    std::lock_guard lock(mutex_);
    return positionSamples_ * bytesPerSample_;
}

double AudioChannel::BytesToSeconds(qint64 bytes) const {
    return double(bytes) / (double(sampleRate_) * bytesPerSample_);
}

qint64 AudioChannel::SecondsToBytes(double seconds) const {
    // Non-finite or non-positive seconds give 0. For example, 1.5 s at 44100 Hz stereo is 66150
    // samples × 4 = 264600 bytes.
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return qint64(std::llround(seconds * sampleRate_)) * bytesPerSample_;
}

bool AudioChannel::SetPosition(qint64 bytes) {
    // Bytes round down to whole samples and are then clamped to 0..length, so a byte count inside
    // a sample lands at that sample's start.
    const qint64 sample = std::clamp<qint64>(bytes / bytesPerSample_, 0, lengthSamples_);
    std::lock_guard lock(mutex_);
    if (!decoder_.Seek(sample)) return false;
    // Drops sound converted before the seek so it is not heard after it.
    SDL_AudioStreamClear(converter_.get());
    positionSamples_ = sample;
    // A seek to the very end marks the channel ended, so Play then returns false.
    decoderEnded_ = ended_ = sample >= lengthSamples_;
    return true;
}

// Decodes into the converter until it holds the wanted bytes or the file
// has ended.
bool AudioChannel::FeedConverter(int wantedBytes) {
    while (!decoderEnded_ && SDL_AudioStreamAvailable(converter_.get()) < wantedBytes) {
        Uint8* planes[1] = {decoded_.data()};
        const int read = decoder_.Read(planes, kChunkSamples);
        if (read == 0) {
            decoderEnded_ = true;
            // The end of the file is its length, whatever a seek skipped.
            positionSamples_ = lengthSamples_;
            // Flushing makes the converter release what it still buffers, so the file's last
            // samples are heard.
            SDL_AudioStreamFlush(converter_.get());
            break;
        }
        if (SDL_AudioStreamPut(converter_.get(), decoded_.data(), read * bytesPerSample_) != 0) return false;
        // The position counts samples fed to the converter, so it runs ahead of what has been
        // heard by whatever the converter still buffers.
        positionSamples_ = std::min(positionSamples_ + read, lengthSamples_);
    }
    return true;
}

void AudioChannel::MixInto(Uint8* stream, int length) {
    std::lock_guard lock(mutex_);
    if (!playing_ || ended_) return;
    // A failed conversion ends the channel for good.
    if (!FeedConverter(length)) {
        ended_ = true;
        playing_ = false;
        return;
    }
    converted_.resize(size_t(length));
    const int got = SDL_AudioStreamGet(converter_.get(), converted_.data(), length);
    // Mixed at full volume; when fewer bytes than asked come back, the rest of the stream stays as
    // it was.
    if (got > 0) SDL_MixAudioFormat(stream, converted_.data(), AUDIO_S16SYS, Uint32(got), SDL_MIX_MAXVOLUME);
    // Once ended the channel is stopped: a later SetPosition does not restart it.
    if (decoderEnded_ && SDL_AudioStreamAvailable(converter_.get()) == 0) ended_ = true;
    if (ended_) playing_ = false;
}
