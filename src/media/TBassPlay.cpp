/*
 * Wraps one audio-library stream handle. The constructor records whether the output started. Play
 * releases any previous stream before opening the next. While stream_ is 0, every query returns
 * false or -1.
 */
#include "media/TBassPlay.h"

TBassPlay::TBassPlay() : TBassPlay(&AudioLibrary::InitOutput) {}

// An empty starter counts as a failed start and is not called.
TBassPlay::TBassPlay(const OutputStarter& startOutput) : outputReady_(startOutput && startOutput()) {}

TBassPlay::~TBassPlay() {
    Stop();
}

QString TBassPlay::StatusMessage() const {
    return outputReady_ ? QString() : QString(kInitErrorMessage);
}

bool TBassPlay::Play(const QString& path) {
    // Released first, so a failed open leaves stream_ at 0 rather than the old file.
    Stop();
    if (!outputReady_) return false;
    stream_ = AudioLibrary::OpenStream(path);
    return stream_ != 0 && AudioLibrary::Play(stream_);
}

bool TBassPlay::Pause() {
    return stream_ != 0 && AudioLibrary::Pause(stream_);
}

bool TBassPlay::Resume() {
    return stream_ != 0 && AudioLibrary::Play(stream_);
}

void TBassPlay::Stop() {
    // Called again by the destructor; a handle already released is not released twice.
    if (stream_ == 0) return;
    AudioLibrary::Release(stream_);
    stream_ = 0;
}

bool TBassPlay::IsPlaying() const {
    return stream_ != 0 && AudioLibrary::IsPlaying(stream_);
}

double TBassPlay::LengthSeconds() const {
    if (stream_ == 0) return -1;
    return AudioLibrary::BytesToSeconds(stream_, AudioLibrary::LengthBytes(stream_));
}

double TBassPlay::PositionSeconds() const {
    if (stream_ == 0) return -1;
    return AudioLibrary::BytesToSeconds(stream_, AudioLibrary::PositionBytes(stream_));
}

int TBassPlay::LengthWholeSeconds() const {
    return stream_ == 0 ? -1 : WholeSeconds(AudioLibrary::LengthBytes(stream_));
}

int TBassPlay::PositionWholeSeconds() const {
    return stream_ == 0 ? -1 : WholeSeconds(AudioLibrary::PositionBytes(stream_));
}

bool TBassPlay::Seek(double seconds) {
    return stream_ != 0 && AudioLibrary::SetPosition(stream_, AudioLibrary::SecondsToBytes(stream_, seconds));
}

int TBassPlay::WholeSeconds(qint64 bytes) const {
    // Divides the byte count by the bytes of one second of this stream, rounding halves to the
    // even neighbour.
    return int(AudioLibrary::RoundHalfToEven(bytes, AudioLibrary::SecondsToBytes(stream_, 1.0)));
}
