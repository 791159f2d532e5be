#pragma once
#include "media/AudioDecoder.h"

#include <QString>

#include <SDL2/SDL.h>

#include <mutex>

// One playable music file: its decoder and, once played, its own SDL output
// device. Positions and lengths count bytes of the decoded sound as 16-bit
// samples at the file's rate, with the file's channels (at most two).
//
// Threads: SDL's audio thread pulls samples through Feed(); the other calls
// come from any one thread at a time. The mutex guards the decoder and the
// counters; no SDL call is made while holding it.
class AudioChannel {
public:
    AudioChannel() = default;
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // Opens the file (container: see AudioDecoder::Format) and measures it.
    bool Open(const QString& path, const QByteArray& container, QString* error);

    // Starts, or goes on from the pause point. False when the output cannot
    // be opened or nothing is left to play.
    bool Play();
    bool Pause();
    bool IsPlaying();
    // Output ends at once; the position stays.
    bool Stop();

    qint64 LengthBytes() const { return lengthSamples_ * bytesPerSample_; }
    qint64 PositionBytes();
    double BytesToSeconds(qint64 bytes) const;
    qint64 SecondsToBytes(double seconds) const;
    bool SetPosition(qint64 bytes);

private:
    static void SDLCALL Feed(void* channel, Uint8* stream, int length);
    void Fill(Uint8* stream, int length);
    bool OpenDevice();

    std::mutex mutex_;
    AudioDecoder decoder_;
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
    int bytesPerSample_ = 0;
    qint64 lengthSamples_ = 0;
    qint64 positionSamples_ = 0;
    bool playing_ = false;
    bool ended_ = false;
};
