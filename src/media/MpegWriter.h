#pragma once
#include "media/AudioTrack.h"
#include "media/FfmpegHandles.h"

#include <QString>

#include <memory>

// Writes one DVD-Video compatible MPEG-2 program stream: pictures of the DVD
// size (FrameScaler makes them), MPEG-2 video and AC-3 audio by libavcodec,
// the `dvd` muxer of libavformat. The sound track is cut or padded with silence
// to the video's length. Used by one thread at a time.
class MpegWriter {
public:
    struct Settings {
        bool pal = false;
        // Threads of the video encoder.
        int threads = 2;
        // Average video rate in bits per second; 0 for the usual one
        // (DiscPlan::DefaultVideoBitRate). The peak rate and buffer stay.
        int videoBitRate = 0;
    };

    MpegWriter() = default;
    ~MpegWriter();
    MpegWriter(const MpegWriter&) = delete;
    MpegWriter& operator=(const MpegWriter&) = delete;

    // Creates the file and the encoders and writes the stream header.
    bool Open(const QString& path, const Settings& settings, std::unique_ptr<AudioTrack> audio,
              QString* error);
    // Encodes one YUV 4:2:0 picture of Width() x Height() and the sound that
    // goes with it.
    bool WriteFrame(AVFrame& picture, QString* error);
    // Pads the sound to the video's length, drains the encoders, writes the
    // trailer and closes the file. Also after a failure, so the file is left
    // closed and readable.
    bool Finish(QString* error);

    static int Width() { return 720; }
    static int Height(bool pal) { return pal ? 576 : 480; }
    qint64 FramesWritten() const { return framesWritten_; }
    const AudioTrack* Audio() const { return audio_.get(); }

private:
    bool OpenVideo(const Settings& settings, QString* error);
    bool OpenAudio(QString* error);
    AVStream* StartEncoder(AVCodecContext& codec, const char* name, QString* error);
    bool EncodeAudioFrame(QString* error);
    bool WriteAudioUpTo(qint64 samples, QString* error);
    bool Send(AVCodecContext* codec, AVStream* stream, const AVFrame* frame, QString* error);
    qint64 AudioSamplesFor(qint64 frames) const;

    OutputContextPtr output_;
    CodecContextPtr video_;
    CodecContextPtr audioCodec_;
    AVStream* videoStream_ = nullptr;
    AVStream* audioStream_ = nullptr;
    FramePtr sound_;
    PacketPtr packet_;
    std::unique_ptr<AudioTrack> audio_;
    qint64 framesWritten_ = 0;
    qint64 audioSamples_ = 0;
    bool headerWritten_ = false;
    bool finished_ = false;
};
