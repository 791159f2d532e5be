// Reads any bytes as a music file the way a run does: its length for the menu
// video, then its samples through the decoder the encoder and the preview
// player use (48 kHz stereo float), at most two seconds of them.
#include "FuzzFile.h"
#include "media/AudioDecoder.h"
#include "media/AudioLibrary.h"
#include <vector>
extern "C" {
#include <libavutil/log.h>
}

namespace {

constexpr int kSampleRate = 48000;
constexpr int kChunk = 4096;
constexpr int kMaxSamples = 2 * kSampleRate;

void Decode(const QString& path) {
    AudioDecoder decoder;
    QString error;
    if (!decoder.Open(path, {kSampleRate, 2, AV_SAMPLE_FMT_FLTP, {}}, &error)) return;
    std::vector<float> left(kChunk), right(kChunk);
    uint8_t* planes[2] = {reinterpret_cast<uint8_t*>(left.data()), reinterpret_cast<uint8_t*>(right.data())};
    int total = 0;
    while (total < kMaxSamples) {
        const int read = decoder.Read(planes, kChunk);
        if (read <= 0) break;
        total += read;
    }
    // Back to the start, as a looping menu or a replayed preview does.
    if (decoder.Seek(0)) decoder.Read(planes, kChunk);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // FFmpeg's complaints about each damaged input would only slow the run.
    av_log_set_level(AV_LOG_QUIET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile folder;
    const QString path = folder.Write("music.mp3", data, size);
    AudioLibrary::LengthSeconds(path);
    Decode(path);
    return 0;
}
