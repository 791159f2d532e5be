#pragma once
#include <SDL2/SDL.h>

// The process-wide SDL audio subsystem: started once, with a fall-back to
// the silent "dummy" driver when no sound device opens. Thread-safe.
class SdlAudio {
public:
    // Starts the subsystem if needed; false when no driver works at all.
    static bool Init();
    // Opens an output device for the wanted format (SDL converts to what the
    // device takes); 0 on failure.
    static SDL_AudioDeviceID OpenDevice(const SDL_AudioSpec& wanted);
    static void CloseDevice(SDL_AudioDeviceID device);
};
