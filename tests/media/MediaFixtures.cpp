/*
 * Test helpers around the ffmpeg and ffprobe command lines. RunTool runs a program through
 * RunProgram with extra environment pairs, and the others build on it to make tones, probe files
 * as JSON and decode audio to float samples that PeakDb measures. WriteWav and WriteBytes make
 * files without a tool, and WaitFor polls a condition on the calling thread.
 */
#include "MediaFixtures.h"
#include "support/RunProgram.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstring>

ToolOutput RunTool(const QString& program, const QStringList& arguments, const QStringList& environment) {
    ToolOptions options;
    for (const QString& pair : environment)
        options.env.emplace_back(pair.section('=', 0, 0), pair.section('=', 1));
    const ToolResult run = RunProgram(QStringList{program} + arguments, options);
    return {ExitStatus(run), run.output, run.errorOutput};
}

bool MakeTone(const QString& path, double seconds, int frequency, const QStringList& extra) {
    const QString source =
        frequency > 0 ? QString("sine=frequency=%1:sample_rate=44100:duration=%2").arg(frequency).arg(seconds)
                      : QString("anullsrc=r=44100:cl=stereo:d=%1").arg(seconds);
    QStringList arguments{"-hide_banner", "-loglevel", "error", "-y",  "-f",
                          "lavfi",        "-i",        source,  "-ac", "2"};
    arguments << extra << path;
    return RunTool("ffmpeg", arguments).exitCode == 0;
}

bool WriteWav(const QString& path, int sampleRate, int samples) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after this field: 36 header bytes plus one byte per sample,
    // so 1000 samples give 1036.
    out << quint32(36 + samples);
    out.writeRawData("WAVEfmt ", 8);
    // Format chunk: 16 bytes, PCM, one channel, the sample rate, a byte rate equal to it and a
    // block of one byte, since each sample is one 8-bit byte.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate) << quint32(sampleRate) << quint16(1)
        << quint16(8);
    out.writeRawData("data", 4);
    out << quint32(samples);
    for (int i = 0; i < samples; ++i)
        out << quint8(i % 2 ? 160 : 96);
    return WriteBytes(path, bytes);
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QJsonObject Probe(const QString& path, bool countFrames) {
    QStringList arguments{"-v", "error", "-print_format", "json", "-show_streams", "-show_format"};
    if (countFrames) arguments << "-count_frames";
    arguments << path;
    // Output that is not JSON, such as after a failed run, yields an empty object.
    return QJsonDocument::fromJson(RunTool("ffprobe", arguments).out).object();
}

QJsonObject StreamOf(const QJsonObject& probe, const QString& type) {
    for (const QJsonValue& stream : probe.value("streams").toArray())
        if (stream.toObject().value("codec_type").toString() == type) return stream.toObject();
    return {};
}

QVector<float> DecodeAudio(const QString& path) {
    // Through a file: the tool runner keeps only the end of a long output.
    QTemporaryDir dir;
    const QString raw = dir.filePath("sound.f32");
    // The tool's result is ignored: a failed decode leaves no file, and the open below then
    // returns an empty vector.
    RunTool("ffmpeg", {"-v", "error", "-i", path, "-vn", "-ac", "1", "-ar", "48000", "-f", "f32le", raw});
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    QVector<float> sound(bytes.size() / int(sizeof(float)));
    std::memcpy(sound.data(), bytes.constData(), size_t(sound.size()) * sizeof(float));
    return sound;
}

double PeakDb(const QVector<float>& sound, double startSeconds, double seconds) {
    // Times turn into sample indexes at 48000 per second: 1.5 s for 0.5 s scans 72000 to 96000,
    // with the end clamped to the sound's length.
    const qsizetype first = qsizetype(startSeconds * 48000);
    const qsizetype last = std::min(sound.size(), qsizetype((startSeconds + seconds) * 48000));
    float peak = 0;
    for (qsizetype i = first; i < last; ++i)
        peak = std::max(peak, std::abs(sound[i]));
    // A full-scale peak of 1.0 gives 0 dB and 0.5 about -6 dB.
    return peak > 0 ? 20 * std::log10(peak) : -200;
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QThread::msleep(10);
    }
    return true;
}
