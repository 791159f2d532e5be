#pragma once
#include <QString>
#include <QtGlobal>

// Handle of an open music stream; 0 is no stream.
using AudioStream = quint32;

// The program's audio library: music files measured, decoded (FFmpeg) and
// played (SDL2: every playing stream is mixed into one output device, so
// several streams sound together). Byte counts are of the decoded sound as 16-bit samples at the
// file's own rate and channel count (at most two).
//
// Thread-safe: different threads may use different streams at the same time.
// Decoding for playback runs on SDL's audio threads.
class AudioLibrary {
public:
    // Prepares sound output (Play does it too when needed). Without a usable
    // sound device it falls back to
    // SDL's "dummy" driver, which plays silently at real-time pace. False
    // only when no output at all can be had.
    static bool InitOutput();

    // Opens a stream on a music file; 0 when the file holds no decodable
    // audio (missing, empty, not audio, damaged beyond reading). A path whose
    // extension is ".wma" (any case) goes through OpenWmaStream.
    static AudioStream OpenStream(const QString& path);
    // The WMA opener: accepts only files in the ASF container.
    static AudioStream OpenWmaStream(const QString& path);

    // Starts playing, or goes on from the pause point.
    static bool Play(AudioStream stream);
    // Halts; the position stays.
    static bool Pause(AudioStream stream);
    // True while the stream plays; false once it ended, was paused or stopped.
    static bool IsPlaying(AudioStream stream);
    // Output ends at once.
    static bool Stop(AudioStream stream);
    // Stops and closes the stream; the handle becomes invalid.
    static bool Release(AudioStream stream);

    // The decoded length of the whole file; -1 for an invalid handle.
    static qint64 LengthBytes(AudioStream stream);
    // The current playing position; -1 for an invalid handle.
    static qint64 PositionBytes(AudioStream stream);
    static double BytesToSeconds(AudioStream stream, qint64 bytes);
    static qint64 SecondsToBytes(AudioStream stream, double seconds);
    // Playing goes on from this byte position (clamped to the length).
    static bool SetPosition(AudioStream stream, qint64 bytes);

    // Length of a music file in whole seconds from its exact decoded length,
    // halves rounded to the even neighbour; -1 when the file holds no audio.
    static int LengthSeconds(const QString& path);
    // Rounds part / whole to the nearest integer, halves to even.
    static qint64 RoundHalfToEven(qint64 part, qint64 whole);
};
