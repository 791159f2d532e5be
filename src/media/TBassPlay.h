#pragma once
#include "media/AudioLibrary.h"

#include <QString>

#include <functional>

// The music player: plays one file at a time through the audio library (the
// preview player's menu music, the music dialog's audition; each owner has
// its own player, and two players sound together).
//
// Creating it prepares the sound output. When no output can be had the
// player keeps working without sound: OutputReady() is false, StatusMessage()
// holds the text the window shows once, and every playback call fails
// quietly. Nothing here talks to the user.
//
// Threads: one thread at a time (the window thread); decoding and output run
// on the audio library's threads.
class TBassPlay {
public:
    static constexpr const char* kInitErrorMessage = "Error initializing audio!";

    using OutputStarter = std::function<bool()>;

    // Prepares the default output (AudioLibrary::InitOutput), or through
    // `startOutput` where a caller needs another way (tests).
    TBassPlay();
    explicit TBassPlay(const OutputStarter& startOutput);
    ~TBassPlay();
    TBassPlay(const TBassPlay&) = delete;
    TBassPlay& operator=(const TBassPlay&) = delete;

    bool OutputReady() const { return outputReady_; }
    // kInitErrorMessage when the output could not be prepared, else empty.
    QString StatusMessage() const;

    // Closes the current file, opens `path` (".wma" files through the WMA
    // opener) and starts it. False when nothing plays: no output, the file
    // cannot be opened or has nothing to play.
    bool Play(const QString& path);
    // Halts the current file; the position stays. Resume goes on from there.
    bool Pause();
    bool Resume();
    // Stops and closes the current file.
    void Stop();

    bool HasFile() const { return stream_ != 0; }
    // True while the current file sounds; false once it ended, paused or stopped.
    bool IsPlaying() const;

    // Length and playing position of the current file; -1 without one.
    double LengthSeconds() const;
    double PositionSeconds() const;
    // The same in whole seconds, halves to the even neighbour (the music
    // dialog's slider and its "State" and "Length" texts).
    int LengthWholeSeconds() const;
    int PositionWholeSeconds() const;
    // Playing goes on from `seconds` (clamped to the file's length).
    bool Seek(double seconds);

private:
    int WholeSeconds(qint64 bytes) const;

    bool outputReady_ = false;
    AudioStream stream_ = 0;
};
