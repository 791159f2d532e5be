#include "media/MpegWriter.h"
#include "core/DiscPlan.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <cstring>

namespace {

// DVD-Video limits and our bit budget (DiscPlan: the usual average rate and
// the lower one that makes a long project fit its disc).
constexpr int kMaxVideoRate = DiscPlan::kMaxVideoBitRate;
constexpr int kVideoBufferBits = DiscPlan::kVideoBufferBits;
constexpr int kAudioRate = DiscPlan::kAudioBitRate;
constexpr int kMuxRate = 10080000;
constexpr int kSectorBytes = 2048;
// The MP4's sound and the H.264 settings: x264's quality mode at a level that
// looks clean on a large screen. "veryfast" with the "stillimage" tune was
// measured the quickest setting that keeps a 1080p album above real time on
// two cores with an SSIM above 0.99 (the slower presets gain no quality on
// slides, the faster ones make files two to six times larger).
constexpr int kAacRate = 192000;
constexpr int kHdQuality = 20;
constexpr const char* kHdPreset = "veryfast";
constexpr const char* kHdTune = "stillimage";

AVRational FrameRate(const VideoFormat& video) {
    return {video.FrameRateNumerator(), video.FrameRateDenominator()};
}

CodecContextPtr NewEncoder(const AVCodec* codec, const char* name, QString* error) {
    CodecContextPtr context(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!context && error) *error = QString("The %1 encoder is not available").arg(name);
    return context;
}

CodecContextPtr NewEncoder(AVCodecID id, const char* name, QString* error) {
    return NewEncoder(avcodec_find_encoder(id), name, error);
}

CodecContextPtr NewEncoder(const char* codecName, const char* name, QString* error) {
    return NewEncoder(avcodec_find_encoder_by_name(codecName), name, error);
}

} // namespace

MpegWriter::~MpegWriter() {
    Finish(nullptr);
}

bool MpegWriter::Open(const QString& path, const Settings& settings, std::unique_ptr<AudioTrack> audio,
                      QString* error) {
    audio_ = audio ? std::move(audio) : std::make_unique<AudioTrack>(QStringList{});
    const bool hd = settings.format.IsHd();
    AVFormatContext* raw = nullptr;
    int status = avformat_alloc_output_context2(&raw, nullptr, hd ? "mp4" : "dvd", path.toUtf8().constData());
    if (status < 0 || !raw) {
        if (error)
            *error = QString("The %1 format is not available: ").arg(hd ? "MP4" : "DVD stream") +
                     AvErrorText(status);
        return false;
    }
    output_.reset(raw);
    if (hd) {
        // The index goes to the front, so that players start before the whole file has arrived.
        av_opt_set(output_->priv_data, "movflags", "+faststart", 0);
    } else {
        output_->packet_size = kSectorBytes;
        av_opt_set_int(output_->priv_data, "muxrate", kMuxRate, 0);
    }
    packet_.reset(av_packet_alloc());
    if (!packet_ || !OpenVideo(settings, error) || !OpenAudio(settings.format, error)) return false;
    status = avio_open(&output_->pb, path.toUtf8().constData(), AVIO_FLAG_WRITE);
    if (status < 0) {
        if (error) *error = QString("Cannot create the video file \"%1\": %2").arg(path, AvErrorText(status));
        return false;
    }
    status = avformat_write_header(output_.get(), nullptr);
    if (status < 0) {
        if (error) *error = "Cannot write the video file's header: " + AvErrorText(status);
        return false;
    }
    headerWritten_ = true;
    return true;
}

bool MpegWriter::OpenVideo(const Settings& settings, QString* error) {
    const EncoderFormat& format = settings.format;
    const char* name = format.IsHd() ? "H.264 video" : "MPEG-2 video";
    video_ =
        format.IsHd() ? NewEncoder("libx264", name, error) : NewEncoder(AV_CODEC_ID_MPEG2VIDEO, name, error);
    if (!video_) return false;
    const AVRational rate = FrameRate(format.video);
    AVCodecContext& c = *video_;
    c.width = format.size.width();
    c.height = format.size.height();
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.time_base = av_inv_q(rate);
    c.framerate = rate;
    c.color_range = AVCOL_RANGE_MPEG;
    c.thread_count = std::max(settings.threads, 1);
    if (format.IsHd())
        SetHdVideo(c);
    else
        SetDvdVideo(c, format.video, settings.videoBitRate);
    if (output_->oformat->flags & AVFMT_GLOBALHEADER) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    videoStream_ = StartEncoder(c, name, error);
    if (!videoStream_) return false;
    videoStream_->avg_frame_rate = rate;
    keyFrames_ = PlanKeyFrames(settings.keyFrames, c.gop_size);
    nextKeyFrame_ = 0;
    return true;
}

std::vector<qint64> MpegWriter::PlanKeyFrames(const std::vector<qint64>& chapters, int groupSize) {
    // Between two chapter frames the groups are spread evenly, none longer
    // than the encoder's group size: a short group just before a chapter
    // would make its own video unit there, where a player's "Next" could land.
    std::vector<qint64> planned;
    for (size_t i = 0; i < chapters.size(); ++i) {
        planned.push_back(chapters[i]);
        if (i + 1 == chapters.size() || groupSize <= 0) continue;
        const qint64 span = chapters[i + 1] - chapters[i];
        const qint64 groups = (span + groupSize - 1) / groupSize;
        for (qint64 g = 1; g < groups; ++g)
            planned.push_back(chapters[i] + (span * g + groups / 2) / groups);
    }
    return planned;
}

void MpegWriter::SetDvdVideo(AVCodecContext& c, const VideoFormat& video, int videoBitRate) const {
    const bool pal = video.IsPal();
    // 4:3 display: 720x480 has pixels of 8:9, 720x576 of 16:15; 16:9 display
    // (anamorphic): 32:27 and 64:45. The sequence header carries the aspect.
    c.sample_aspect_ratio = {video.PixelAspect().width(), video.PixelAspect().height()};
    c.gop_size = pal ? 15 : 18;
    c.max_b_frames = 0;
    c.bit_rate = videoBitRate > 0 ? videoBitRate : DiscPlan::DefaultVideoBitRate(pal);
    c.rc_max_rate = kMaxVideoRate;
    c.rc_min_rate = 0;
    c.rc_buffer_size = kVideoBufferBits;
    c.color_primaries = pal ? AVCOL_PRI_BT470BG : AVCOL_PRI_SMPTE170M;
    c.color_trc = pal ? AVCOL_TRC_GAMMA28 : AVCOL_TRC_SMPTE170M;
    c.colorspace = pal ? AVCOL_SPC_BT470BG : AVCOL_SPC_SMPTE170M;
    c.thread_type = FF_THREAD_SLICE;
}

void MpegWriter::SetHdVideo(AVCodecContext& c) {
    // libavcodec prints x264's settings banner at the info level when it opens
    // the encoder; the program passes on only warnings and errors.
    if (av_log_get_level() > AV_LOG_WARNING) av_log_set_level(AV_LOG_WARNING);
    c.sample_aspect_ratio = AVRational{1, 1};
    c.profile = FF_PROFILE_H264_HIGH;
    // A key frame every two seconds or so, for seeking in players.
    c.gop_size = int(2 * av_q2d(c.framerate) + 0.5);
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_BT709;
    c.colorspace = AVCOL_SPC_BT709;
    av_opt_set(c.priv_data, "preset", kHdPreset, 0);
    av_opt_set(c.priv_data, "tune", kHdTune, 0);
    av_opt_set(c.priv_data, "profile", "high", 0);
    av_opt_set_double(c.priv_data, "crf", kHdQuality, 0);
    // x264 would print its statistics on every run; only its errors are wanted.
    av_opt_set(c.priv_data, "x264-params", "log=0", 0);
}

AVStream* MpegWriter::StartEncoder(AVCodecContext& codec, const char* name, QString* error) {
    const int status = avcodec_open2(&codec, codec.codec, nullptr);
    AVStream* stream = status < 0 ? nullptr : avformat_new_stream(output_.get(), nullptr);
    if (!stream) {
        if (error) *error = QString("Cannot start the %1 encoder: %2").arg(name, AvErrorText(status));
        return nullptr;
    }
    avcodec_parameters_from_context(stream->codecpar, &codec);
    stream->time_base = codec.time_base;
    // The muxer sizes its buffers from the encoder's buffer properties.
    for (int i = 0; i < codec.nb_coded_side_data; ++i) {
        const AVPacketSideData& side = codec.coded_side_data[i];
        uint8_t* copy = av_stream_new_side_data(stream, side.type, side.size);
        if (copy) std::memcpy(copy, side.data, side.size);
    }
    return stream;
}

bool MpegWriter::OpenAudio(const EncoderFormat& format, QString* error) {
    const char* name = format.IsHd() ? "AAC audio" : "AC-3 audio";
    audioCodec_ = NewEncoder(format.IsHd() ? AV_CODEC_ID_AAC : AV_CODEC_ID_AC3, name, error);
    if (!audioCodec_) return false;
    AVCodecContext& c = *audioCodec_;
    c.sample_fmt = AV_SAMPLE_FMT_FLTP;
    c.sample_rate = AudioTrack::kSampleRate;
    av_channel_layout_default(&c.ch_layout, 2);
    c.bit_rate = format.IsHd() ? kAacRate : kAudioRate;
    c.time_base = AVRational{1, AudioTrack::kSampleRate};
    if (output_->oformat->flags & AVFMT_GLOBALHEADER) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    audioStream_ = StartEncoder(c, name, error);
    if (!audioStream_) return false;
    sound_.reset(av_frame_alloc());
    if (!sound_) return false;
    sound_->format = c.sample_fmt;
    sound_->sample_rate = c.sample_rate;
    sound_->nb_samples = c.frame_size;
    av_channel_layout_copy(&sound_->ch_layout, &c.ch_layout);
    return av_frame_get_buffer(sound_.get(), 0) >= 0;
}

bool MpegWriter::WriteFrame(AVFrame& picture, QString* error) {
    if (!headerWritten_ || finished_) {
        if (error) *error = "The video file is not open";
        return false;
    }
    picture.pts = framesWritten_;
    // A chapter starts on an intra picture with its own group header, where
    // a player can begin decoding; the other pictures are left to the encoder.
    while (nextKeyFrame_ < keyFrames_.size() && keyFrames_[nextKeyFrame_] < framesWritten_)
        ++nextKeyFrame_;
    const bool key = nextKeyFrame_ < keyFrames_.size() && keyFrames_[nextKeyFrame_] == framesWritten_;
    picture.pict_type = key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    if (!Send(video_.get(), videoStream_, &picture, error)) return false;
    ++framesWritten_;
    // The sound stays the length of its fade-out behind the pictures, so that
    // the end, known only in Finish, can still fade it.
    return WriteAudioUpTo(AudioSamplesFor(framesWritten_) - audioCodec_->frame_size -
                              AudioTrack::kFadeOutSamples,
                          false, error);
}

qint64 MpegWriter::AudioSamplesFor(qint64 frames) const {
    return av_rescale_q(frames, video_->time_base, AVRational{1, AudioTrack::kSampleRate});
}

bool MpegWriter::EncodeAudioFrame(int samples, QString* error) {
    sound_->nb_samples = samples;
    if (av_frame_make_writable(sound_.get()) < 0) {
        if (error) *error = "Out of memory";
        return false;
    }
    audio_->Read(reinterpret_cast<float*>(sound_->data[0]), reinterpret_cast<float*>(sound_->data[1]),
                 sound_->nb_samples);
    sound_->pts = audioSamples_;
    audioSamples_ += sound_->nb_samples;
    return Send(audioCodec_.get(), audioStream_, sound_.get(), error);
}

// Encodes whole audio frames until the sound reaches the given sample. With
// `exact`, an encoder that takes a short last frame (AAC) ends on that sample.
bool MpegWriter::WriteAudioUpTo(qint64 samples, bool exact, QString* error) {
    const bool shortLast = exact && (audioCodec_->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME);
    while (audioSamples_ < samples) {
        const qint64 left = samples - audioSamples_;
        const int size =
            shortLast ? int(std::min<qint64>(left, audioCodec_->frame_size)) : audioCodec_->frame_size;
        if (!EncodeAudioFrame(size, error)) return false;
    }
    return true;
}

// Sends a frame (or the end, for nullptr) to an encoder and writes what it
// gives back.
bool MpegWriter::Send(AVCodecContext* codec, AVStream* stream, const AVFrame* frame, QString* error) {
    int status = avcodec_send_frame(codec, frame);
    while (status >= 0) {
        status = avcodec_receive_packet(codec, packet_.get());
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return true;
        if (status < 0) break;
        av_packet_rescale_ts(packet_.get(), codec->time_base, stream->time_base);
        packet_->stream_index = stream->index;
        status = av_interleaved_write_frame(output_.get(), packet_.get());
        if (status < 0) {
            if (error) *error = "Cannot write the video file: " + AvErrorText(status);
            return false;
        }
    }
    if (error) *error = QString("The %1 encoder failed: %2").arg(codec->codec->name, AvErrorText(status));
    return false;
}

bool MpegWriter::Finish(QString* error) {
    if (finished_ || !output_) return true;
    finished_ = true;
    if (!headerWritten_) return false;
    QString problem;
    audio_->EndAt(AudioSamplesFor(framesWritten_));
    bool ok = framesWritten_ == 0 || WriteAudioUpTo(AudioSamplesFor(framesWritten_), true, &problem);
    ok = Send(video_.get(), videoStream_, nullptr, ok ? &problem : nullptr) && ok;
    ok = Send(audioCodec_.get(), audioStream_, nullptr, ok ? &problem : nullptr) && ok;
    const int status = av_write_trailer(output_.get());
    if (status < 0 && ok) {
        problem = "Cannot finish the video file: " + AvErrorText(status);
        ok = false;
    }
    const int closed = avio_closep(&output_->pb);
    if (closed < 0 && ok) {
        problem = "Cannot close the video file: " + AvErrorText(closed);
        ok = false;
    }
    if (!ok && error) *error = problem;
    return ok;
}
