#include "media/SdlAudio.h"

#include <mutex>

namespace {

std::mutex sdlMutex;
bool started = false;

// True when the current driver can open a device.
bool DeviceOpens() {
    SDL_AudioSpec probe{};
    probe.freq = 44100;
    probe.format = AUDIO_S16SYS;
    probe.channels = 2;
    probe.samples = 1024;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &probe, nullptr, 0);
    if (device) SDL_CloseAudioDevice(device);
    return device != 0;
}

bool StartLocked() {
    if (started) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && DeviceOpens()) return started = true;
    started = SDL_AudioInit("dummy") == 0 && DeviceOpens();
    return started;
}

} // namespace

bool SdlAudio::Init() {
    std::lock_guard lock(sdlMutex);
    return StartLocked();
}

SDL_AudioDeviceID SdlAudio::OpenDevice(const SDL_AudioSpec& wanted) {
    std::lock_guard lock(sdlMutex);
    if (!StartLocked()) return 0;
    SDL_AudioSpec request = wanted;
    return SDL_OpenAudioDevice(nullptr, 0, &request, nullptr, 0);
}

void SdlAudio::CloseDevice(SDL_AudioDeviceID device) {
    std::lock_guard lock(sdlMutex);
    SDL_CloseAudioDevice(device);
}
