/*
 * Backs the static AudioLibrary calls with a table that maps numeric handles to shared
 * AudioChannel objects under one mutex. Each call copies its channel's shared pointer out under
 * the lock and works on it outside the lock, so Release can remove a handle while another call
 * still finishes on the same channel. Playback goes through SdlAudio: Play attaches the channel to
 * the mixer and Release detaches it. LengthSeconds needs no handle, because it measures a file
 * with AudioDecoder::CountSamples.
 */
#include "media/AudioLibrary.h"

#include "media/AudioChannel.h"
#include "media/AudioDecoder.h"
#include "media/SdlAudio.h"

#include <QFileInfo>

#include <map>
#include <memory>
#include <mutex>

namespace {

std::mutex tableMutex;
std::map<AudioStream, std::shared_ptr<AudioChannel>> channels;
// The last handle given out; Register moves on from it.
AudioStream lastHandle = 0;

std::shared_ptr<AudioChannel> Find(AudioStream stream) {
    std::lock_guard lock(tableMutex);
    const auto found = channels.find(stream);
    return found == channels.end() ? nullptr : found->second;
}

AudioStream Register(std::shared_ptr<AudioChannel> channel) {
    std::lock_guard lock(tableMutex);
    // Wraps past the top of quint32 back to 1, skipping 0 (no stream) and any handle still in the
    // table.
    do {
        ++lastHandle;
    } while (lastHandle == 0 || channels.count(lastHandle));
    channels.emplace(lastHandle, std::move(channel));
    return lastHandle;
}

AudioStream Open(const QString& path, const QByteArray& container) {
    auto channel = std::make_shared<AudioChannel>();
    // A channel that fails to open is dropped here, and 0 tells the caller that no stream was
    // made.
    if (!channel->Open(path, container, nullptr)) return 0;
    return Register(std::move(channel));
}

bool IsWma(const QString& path) {
    return QFileInfo(path).suffix().compare("wma", Qt::CaseInsensitive) == 0;
}

QByteArray ContainerFor(const QString& path) {
    return IsWma(path) ? QByteArray("asf") : QByteArray();
}

} // namespace

bool AudioLibrary::InitOutput() {
    return SdlAudio::Init();
}

AudioStream AudioLibrary::OpenStream(const QString& path) {
    return IsWma(path) ? OpenWmaStream(path) : Open(path, {});
}

AudioStream AudioLibrary::OpenWmaStream(const QString& path) {
    return Open(path, "asf");
}

bool AudioLibrary::Play(AudioStream stream) {
    const auto channel = Find(stream);
    // The channel is attached to the mixer before it is set playing; if attaching fails, Play is
    // not called.
    return channel && SdlAudio::Attach(channel) && channel->Play();
}

bool AudioLibrary::Pause(AudioStream stream) {
    const auto channel = Find(stream);
    return channel && channel->Pause();
}

bool AudioLibrary::IsPlaying(AudioStream stream) {
    const auto channel = Find(stream);
    return channel && channel->IsPlaying();
}

bool AudioLibrary::Stop(AudioStream stream) {
    const auto channel = Find(stream);
    return channel && channel->Stop();
}

bool AudioLibrary::Release(AudioStream stream) {
    std::shared_ptr<AudioChannel> channel;
    {
        std::lock_guard lock(tableMutex);
        const auto found = channels.find(stream);
        if (found == channels.end()) return false;
        channel = std::move(found->second);
        channels.erase(found);
    }
    // Stopped first, so a mixing call that still holds the channel adds nothing more of its sound.
    channel->Stop();
    SdlAudio::Detach(channel.get());
    return true;
}

qint64 AudioLibrary::LengthBytes(AudioStream stream) {
    const auto channel = Find(stream);
    return channel ? channel->LengthBytes() : -1;
}

qint64 AudioLibrary::PositionBytes(AudioStream stream) {
    const auto channel = Find(stream);
    return channel ? channel->PositionBytes() : -1;
}

double AudioLibrary::BytesToSeconds(AudioStream stream, qint64 bytes) {
    const auto channel = Find(stream);
    return channel ? channel->BytesToSeconds(bytes) : -1.0;
}

qint64 AudioLibrary::SecondsToBytes(AudioStream stream, double seconds) {
    const auto channel = Find(stream);
    return channel ? channel->SecondsToBytes(seconds) : -1;
}

bool AudioLibrary::SetPosition(AudioStream stream, qint64 bytes) {
    const auto channel = Find(stream);
    return channel && channel->SetPosition(bytes);
}

int AudioLibrary::LengthSeconds(const QString& path) {
    int sampleRate = 0;
    const qint64 samples = AudioDecoder::CountSamples(path, ContainerFor(path), &sampleRate);
    if (samples < 0) return -1;
    // For example, 110250 samples at 44100 Hz (2.5 s) rounds to 2, and 3.5 s rounds to 4.
    return int(RoundHalfToEven(samples, sampleRate));
}

qint64 AudioLibrary::RoundHalfToEven(qint64 part, qint64 whole) {
    // A non-positive whole gives 0 instead of a division by zero.
    if (whole <= 0) return 0;
    const qint64 quotient = part / whole;
    const qint64 twiceRest = 2 * (part % whole);
    // With part 7 and whole 2, the quotient is 3 and twiceRest is 2, equal to whole; 3 is odd, so
    // the result is 4. Part 5 gives 2.
    if (twiceRest > whole || (twiceRest == whole && quotient % 2 != 0)) return quotient + 1;
    return quotient;
}
