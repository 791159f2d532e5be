#pragma once
#include <SDL2/SDL.h>

#include <memory>

class AudioChannel;

// The process-wide sound output: one SDL device at 44.1 kHz, 16-bit stereo,
// into which every attached channel is mixed, so several streams sound
// together with any driver (SDL's "dummy" driver and some others open only
// one device). Falls back to the dummy driver, which plays silently at
// real-time pace, when no sound device opens. Thread-safe; the mixing runs
// on SDL's audio thread.
class SdlAudio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Starts the output if needed; false when no driver works at all.
    static bool Init();
    // Mixes the channel into the output from now on (once, however often
    // called).
    static bool Attach(std::shared_ptr<AudioChannel> channel);
    // Stops mixing the channel; when this returns the audio thread no longer
    // touches it.
    static void Detach(const AudioChannel* channel);
};
