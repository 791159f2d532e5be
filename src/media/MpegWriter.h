#pragma once
#include "media/AudioTrack.h"
#include "media/EncoderFormat.h"
#include "media/FfmpegHandles.h"

#include <QString>

#include <memory>
#include <vector>

// Writes one video file of an EncoderFormat: a DVD-Video compatible MPEG-2
// program stream (MPEG-2 video and AC-3 audio, the `dvd` muxer) or an MP4
// (libx264 H.264 and AAC, the `mp4` muxer with the index moved to the front),
// from pictures of the format's size (FrameScaler makes them). The sound track
// is cut or padded with silence to the video's length, and fades out over its
// last two seconds. Used by one thread at a
// time.
class MpegWriter {
public:
    struct Settings {
        EncoderFormat format;
        // Threads of the video encoder.
        int threads = 2;
        // Average video rate in bits per second; 0 for the usual one
        // (DiscPlan::DefaultVideoBitRate). The peak rate and buffer stay.
        int videoBitRate = 0;
        // Frame numbers (0-based, ascending) that start a picture group of
        // their own: the chapter points a DVD player jumps to.
        std::vector<qint64> keyFrames;
    };

    MpegWriter() = default;
    ~MpegWriter();
    MpegWriter(const MpegWriter&) = delete;
    MpegWriter& operator=(const MpegWriter&) = delete;

    // Creates the file and the encoders and writes the stream header.
    bool Open(const QString& path, const Settings& settings, std::unique_ptr<AudioTrack> audio,
              QString* error);
    // Encodes one YUV 4:2:0 picture of the format's size and the sound that
    // goes with it.
    bool WriteFrame(AVFrame& picture, QString* error);
    // Pads the sound to the video's length, drains the encoders, writes the
    // trailer and closes the file. Also after a failure, so the file is left
    // closed and readable.
    bool Finish(QString* error);

    qint64 FramesWritten() const { return framesWritten_; }
    const AudioTrack* Audio() const { return audio_.get(); }

private:
    bool OpenVideo(const Settings& settings, QString* error);
    void SetDvdVideo(AVCodecContext& c, const VideoFormat& video, int videoBitRate) const;
    static std::vector<qint64> PlanKeyFrames(const std::vector<qint64>& chapters, int groupSize);
    static void SetHdVideo(AVCodecContext& c);
    bool OpenAudio(const EncoderFormat& format, QString* error);
    AVStream* StartEncoder(AVCodecContext& codec, const char* name, QString* error);
    bool EncodeAudioFrame(int samples, QString* error);
    bool WriteAudioUpTo(qint64 samples, bool exact, QString* error);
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
    std::vector<qint64> keyFrames_;
    size_t nextKeyFrame_ = 0;
    qint64 audioSamples_ = 0;
    bool headerWritten_ = false;
    bool finished_ = false;
};
