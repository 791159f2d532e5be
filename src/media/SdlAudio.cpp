/*
 * Keeps one shared SDL output device for the process and mixes every attached channel into it on
 * SDL's audio thread. Init starts SDL audio once under startMutex, trying the default driver and
 * then the dummy one. Attach calls Init, then adds the channel to a list guarded by channelsMutex.
 * The Mix callback holds that mutex while it clears the buffer and lets each channel add into it,
 * and Detach takes the same mutex, so a channel is out of the mix once Detach returns.
 */
#include "media/SdlAudio.h"

#include "media/AudioChannel.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Left alive until the process ends: SDL's audio thread may still run
// while static objects are destroyed.
struct Mixer {
    std::mutex startMutex;
    bool started = false;
    SDL_AudioDeviceID device = 0;
    std::mutex channelsMutex;
    std::vector<std::shared_ptr<AudioChannel>> channels;
};

Mixer& TheMixer() {
    static Mixer* mixer = new Mixer;
    return *mixer;
}

void SDLCALL Mix(void*, Uint8* stream, int length) {
    // Cleared first because channels add into the buffer; with no channel attached the device
    // plays silence.
    std::memset(stream, 0, size_t(length));
    Mixer& mixer = TheMixer();
    std::lock_guard lock(mixer.channelsMutex);
    for (const auto& channel : mixer.channels)
        channel->MixInto(stream, length);
}

SDL_AudioDeviceID OpenOutput() {
    SDL_AudioSpec wanted{};
    wanted.freq = SdlAudio::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = SdlAudio::kChannels;
    wanted.samples = 1024;
    wanted.callback = &Mix;
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

} // namespace

bool SdlAudio::Init() {
    Mixer& mixer = TheMixer();
    std::lock_guard lock(mixer.startMutex);
    if (mixer.started) return true;
    // SDL would install its own SIGINT and SIGTERM handlers, which only queue
    // a quit event nobody reads: the programs handle those signals themselves.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) mixer.device = OpenOutput();
    // Reached when the default driver failed to start or to open a device.
    if (!mixer.device && SDL_AudioInit("dummy") == 0) mixer.device = OpenOutput();
    if (!mixer.device) return false;
    SDL_PauseAudioDevice(mixer.device, 0);
    mixer.started = true;
    return true;
}

bool SdlAudio::Attach(std::shared_ptr<AudioChannel> channel) {
    if (!channel || !Init()) return false;
    Mixer& mixer = TheMixer();
    std::lock_guard lock(mixer.channelsMutex);
    // A channel already in the list is not added again, so repeated Attach calls mix it only once.
    if (std::find(mixer.channels.begin(), mixer.channels.end(), channel) == mixer.channels.end())
        mixer.channels.push_back(std::move(channel));
    return true;
}

void SdlAudio::Detach(const AudioChannel* channel) {
    Mixer& mixer = TheMixer();
    std::lock_guard lock(mixer.channelsMutex);
    std::erase_if(mixer.channels, [channel](const auto& attached) { return attached.get() == channel; });
}
