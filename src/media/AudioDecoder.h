#pragma once
#include "media/FfmpegHandles.h"

#include <QByteArray>
#include <QString>

// Decodes one audio file from its start through FFmpeg and converts it to the
// sample format, rate and channel count asked for. Not thread-safe: one
// thread at a time uses a decoder.
class AudioDecoder {
public:
    // Output format; 0 for the rate means the file's rate, 0 channels means
    // the file's channel count limited to two.
    struct Format {
        int sampleRate = 0;
        int channels = 0;
        AVSampleFormat sampleFormat = AV_SAMPLE_FMT_S16;
        // Short name of the only container accepted ("asf" for the WMA
        // opener); empty: whatever FFmpeg recognises.
        QByteArray container;
    };

    // The sample rates a file may have: any above 0, up to far beyond what
    // music uses. A damaged file claiming more would have the resampler build
    // a filter for seconds (going down by a huge ratio is what costs).
    static constexpr int kLowestSampleRate = 1;
    static constexpr int kHighestSampleRate = 768000;

    AudioDecoder() = default;
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // Opens the file and checks that it really holds decodable audio (the
    // first samples are decoded here). False with a reason otherwise: not a
    // media file, no audio stream, nothing decodable, 0 bytes.
    bool Open(const QString& path, const Format& format, QString* error);
    bool IsOpen() const { return input_ != nullptr; }
    const Format& OutputFormat() const { return output_; }

    // Reads up to maxSamples samples per channel into the output planes (one
    // plane for interleaved formats). Returns the count; 0 once the file has
    // ended (a decoding error also ends it).
    int Read(uint8_t* const* planes, int maxSamples);

    // Moves the read position to a sample of the output rate. Exact for the
    // start; elsewhere as exact as the container's time stamps.
    bool Seek(qint64 outputSample);

    // The exact decoded length of a file in samples at its own rate, or -1
    // when it holds no decodable audio; the file's rate into sampleRate when
    // given. MP3 and PCM are counted from packet
    // durations (with the encoder delay and padding the decoder drops);
    // other formats are decoded in full.
    static qint64 CountSamples(const QString& path, const QByteArray& container = {},
                               int* sampleRate = nullptr);

private:
    bool OpenInput(const QString& path, const QByteArray& container, QString* error);
    bool FillFifo(int wantedSamples);
    bool DecodeStep();
    bool Convert(const AVFrame& frame);
    bool ConfigureResampler(const AVFrame& frame);
    void DrainResampler();
    bool ResetAfterSeek();
    qint64 FrameStartSample(const AVFrame& frame) const;

    QString path_;
    Format output_;
    InputContextPtr input_;
    CodecContextPtr codec_;
    ResamplerPtr resampler_;
    AudioFifoPtr fifo_;
    PacketPtr packet_;
    FramePtr frame_;
    int streamIndex_ = -1;
    bool inputEnded_ = false;
    bool decoderEnded_ = false;
    // Source parameters the resampler was made for.
    int resamplerRate_ = 0;
    int resamplerFormat_ = -1;
    AVChannelLayout resamplerLayout_{};
    // Time stamp of the first decoded sample (the decoder may drop an
    // encoder delay), and the sample to skip to after a seek (-1: none).
    qint64 firstSample_ = -1;
    qint64 skipToSample_ = -1;
};
