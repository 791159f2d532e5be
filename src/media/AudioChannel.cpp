#include "media/AudioChannel.h"

#include "media/SdlAudio.h"

#include <cmath>
#include <cstring>

AudioChannel::~AudioChannel() {
    if (device_) SdlAudio::CloseDevice(device_);
}

bool AudioChannel::Open(const QString& path, const QByteArray& container, QString* error) {
    AudioDecoder::Format format;
    format.container = container;
    if (!decoder_.Open(path, format, error)) return false;
    sampleRate_ = decoder_.OutputFormat().sampleRate;
    bytesPerSample_ = decoder_.OutputFormat().channels * 2;
    lengthSamples_ = AudioDecoder::CountSamples(path, container);
    if (lengthSamples_ < 0) {
        if (error) *error = QString("\"%1\": cannot be measured").arg(path);
        return false;
    }
    return true;
}

bool AudioChannel::OpenDevice() {
    if (device_) return true;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate_;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Uint8(bytesPerSample_ / 2);
    wanted.samples = 2048;
    wanted.callback = &AudioChannel::Feed;
    wanted.userdata = this;
    device_ = SdlAudio::OpenDevice(wanted);
    return device_ != 0;
}

bool AudioChannel::Play() {
    {
        std::lock_guard lock(mutex_);
        if (ended_) return false;
    }
    if (!OpenDevice()) return false;
    {
        std::lock_guard lock(mutex_);
        playing_ = true;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool AudioChannel::Pause() {
    // Pausing waits for a running Feed, so the position is final afterwards.
    if (device_) SDL_PauseAudioDevice(device_, 1);
    std::lock_guard lock(mutex_);
    playing_ = false;
    return true;
}

bool AudioChannel::Stop() { return Pause(); }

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
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return qint64(std::llround(seconds * sampleRate_)) * bytesPerSample_;
}

bool AudioChannel::SetPosition(qint64 bytes) {
    const qint64 sample = std::clamp<qint64>(bytes / bytesPerSample_, 0, lengthSamples_);
    std::lock_guard lock(mutex_);
    if (!decoder_.Seek(sample)) return false;
    positionSamples_ = sample;
    ended_ = sample >= lengthSamples_;
    return true;
}

void SDLCALL AudioChannel::Feed(void* channel, Uint8* stream, int length) {
    static_cast<AudioChannel*>(channel)->Fill(stream, length);
}

void AudioChannel::Fill(Uint8* stream, int length) {
    std::lock_guard lock(mutex_);
    const int wanted = length / bytesPerSample_;
    int read = 0;
    if (playing_ && !ended_) {
        read = decoder_.Read(&stream, wanted);
        positionSamples_ += read;
        if (read < wanted) ended_ = true;
    }
    std::memset(stream + read * bytesPerSample_, 0, size_t(length - read * bytesPerSample_));
}
