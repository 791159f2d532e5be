#pragma once
// Fixtures for the media tests: tones and odd files made on the spot with
// the ffmpeg command line, and read-back of what the encoder wrote through
// ffprobe.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

struct ToolOutput {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program from an argv list (no shell) and waits until it ends.
ToolOutput RunTool(const QString& program, const QStringList& arguments, const QStringList& environment = {});

// A sine tone (or silence when frequency is 0) of the given length, encoded
// by ffmpeg in the format its extension names; extra arguments go before the
// output path. False when ffmpeg failed.
bool MakeTone(const QString& path, double seconds, int frequency = 440, const QStringList& extra = {});

// A PCM WAV file written by hand: 8-bit mono at a low rate, so long files
// stay small.
bool WriteWav(const QString& path, int sampleRate, int samples);

// Polls every 10 ms until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

// A file holding the given bytes.
bool WriteBytes(const QString& path, const QByteArray& bytes);

// ffprobe -show_streams -show_format as JSON; frames counted when asked.
QJsonObject Probe(const QString& path, bool countFrames);
// The first stream of a type ("video", "audio") in a probe result.
QJsonObject StreamOf(const QJsonObject& probe, const QString& type);

// The first audio stream of a file decoded by ffmpeg to 48 kHz mono float.
QVector<float> DecodeAudio(const QString& path);
// Peak level in dB of decoded sound between two times (from its first
// sample); -200 for silence or nothing.
double PeakDb(const QVector<float>& sound, double startSeconds, double seconds);
