#pragma once
#include "media/AudioDecoder.h"

#include <QString>

#include <SDL2/SDL.h>

#include <memory>
#include <mutex>
#include <vector>

// One playable music file. Positions and lengths count bytes of the decoded
// sound as 16-bit samples at the file's rate, with the file's channels (at
// most two); for output it is converted to the mixer's format.
//
// Threads: the mixer (SdlAudio) calls MixInto on SDL's audio thread; the
// other calls come from any one thread at a time. The mutex guards the
// decoder, the converter and the counters.
class AudioChannel {
public:
    AudioChannel() = default;
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // Opens the file (container: see AudioDecoder::Format) and measures it.
    bool Open(const QString& path, const QByteArray& container, QString* error);

    // Starts, or goes on from the pause point. False when nothing is left to
    // play. The channel must be attached to the mixer to be heard.
    bool Play();
    bool Pause();
    bool IsPlaying();
    // Output ends at once; the position stays.
    bool Stop() { return Pause(); }

    qint64 LengthBytes() const { return lengthSamples_ * bytesPerSample_; }
    qint64 PositionBytes();
    double BytesToSeconds(qint64 bytes) const;
    qint64 SecondsToBytes(double seconds) const;
    bool SetPosition(qint64 bytes);

    // Adds this channel's next `length` bytes of mixer-format sound to the
    // stream (audio thread).
    void MixInto(Uint8* stream, int length);

private:
    struct ConverterFree {
        void operator()(SDL_AudioStream* converter) const { SDL_FreeAudioStream(converter); }
    };
    bool FeedConverter(int wantedBytes);

    std::mutex mutex_;
    AudioDecoder decoder_;
    std::unique_ptr<SDL_AudioStream, ConverterFree> converter_;
    std::vector<Uint8> decoded_;
    std::vector<Uint8> converted_;
    int sampleRate_ = 0;
    int bytesPerSample_ = 0;
    qint64 lengthSamples_ = 0;
    qint64 positionSamples_ = 0;
    bool playing_ = false;
    bool decoderEnded_ = false;
    bool ended_ = false;
};
