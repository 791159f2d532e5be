/*
 * Builds a whole RIFF/WAVE file in memory, a 44-byte header then the samples, and writes it in one
 * call, so a test gets a music file of an exactly known length; false when the file cannot be
 * opened or not every byte was written.
 */
#pragma once
#include <QFile>
#include <QString>
#include <cmath>
#include <cstdint>

// Writes a 16-bit mono PCM WAV file of a sine tone: a music file of an exact length.
inline bool WriteToneWav(const QString& path, double seconds, int sampleRate = 8000, double hertz = 440) {
    // Rounds down: 20 seconds at 2000 Hz gives 40000 samples, so 80000 data bytes.
    const auto samples = static_cast<uint32_t>(seconds * sampleRate);
    QByteArray data;
    data.reserve(int(samples * 2));
    for (uint32_t i = 0; i < samples; ++i) {
        const auto value = static_cast<int16_t>(8000 * std::sin(2 * M_PI * hertz * i / sampleRate));
        data.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
    }
    auto le32 = [](uint32_t v) {
        const char bytes[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
        return QByteArray(bytes, 4);
    };
    auto le16 = [](uint16_t v) {
        const char bytes[2] = {char(v & 0xFF), char(v >> 8)};
        return QByteArray(bytes, 2);
    };
    // Each mono sample takes two bytes, hence the byte rate of sampleRate * 2 and the block align
    // of 2.
    QByteArray wav = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) +
                     le32(sampleRate) + le32(sampleRate * 2) + le16(2) + le16(16) + "data" +
                     le32(data.size()) + data;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}
