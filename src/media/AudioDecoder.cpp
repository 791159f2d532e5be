/*
 * Turns the audio stream of one file into a FIFO of samples in a chosen format through FFmpeg.
 * Open checks the file, opens it bounded to its checked size, picks the best audio stream,
 * discards the others, and decodes until at least one sample is ready. Read pulls from the FIFO
 * after FillFifo has run DecodeStep. DecodeStep alternates between receiving frames and feeding
 * packets, and at the end drains the decoder and the resampler. Convert resamples each frame and,
 * after a Seek, drops the samples before the target. CountSamples measures a file with decoders of
 * its own, from packet durations for MP3 and PCM or by decoding it in full.
 */
#include "media/AudioDecoder.h"
#include "core/RegularFile.h"

extern "C" {
#include <libavutil/intreadwrite.h>
#include <libavutil/opt.h>
}

#include <vector>

namespace {

// Upper bound on decoding steps that yield nothing, so that a damaged file
// full of undecodable packets still ends.
constexpr int kMaxFruitlessSteps = 100000;

// A frame with no known channel order or count gets the default layout for its count, or for
// stereo when even the count is missing, so the resampler always has a concrete layout. The caller
// owns the result and must uninit it.
AVChannelLayout LayoutOf(const AVChannelLayout& layout) {
    AVChannelLayout result{};
    if (layout.order == AV_CHANNEL_ORDER_UNSPEC || layout.nb_channels <= 0)
        av_channel_layout_default(&result, layout.nb_channels > 0 ? layout.nb_channels : 2);
    else
        av_channel_layout_copy(&result, &layout);
    return result;
}

// Relies on FFmpeg numbering its PCM codecs from the first audio id onward, with the ADPCM ids
// following them.
bool IsPcm(AVCodecID id) {
    return id >= AV_CODEC_ID_FIRST_AUDIO && id < AV_CODEC_ID_ADPCM_IMA_QT;
}

// Sums packet durations of the audio stream, less the samples the decoder
// drops at the start and end (skip side data). -1 when a packet has no
// duration, so that the caller decodes instead.
qint64 CountFromPackets(AVFormatContext* input, int streamIndex, int sampleRate) {
    const AVRational streamBase = input->streams[streamIndex]->time_base;
    PacketPtr packet(av_packet_alloc());
    if (!packet) return -1;
    qint64 samples = 0;
    while (av_read_frame(input, packet.get()) >= 0) {
        if (packet->stream_index == streamIndex) {
            if (packet->duration <= 0) {
                av_packet_unref(packet.get());
                return -1;
            }
            // Durations are in the stream's time base. For example, a 1152-sample MP3 frame in a
            // 1/14112000 base lasts 368640 ticks, which rescale to 1152 at 44100 Hz.
            samples += av_rescale_q(packet->duration, streamBase, AVRational{1, sampleRate});
            size_t size = 0;
            const uint8_t* skip = av_packet_get_side_data(packet.get(), AV_PKT_DATA_SKIP_SAMPLES, &size);
            // Skip side data holds two little-endian 32-bit counts: samples dropped at the start
            // and samples dropped at the end.
            if (skip && size >= 8) samples -= qint64(AV_RL32(skip)) + qint64(AV_RL32(skip + 4));
        }
        av_packet_unref(packet.get());
    }
    return std::max<qint64>(samples, 0);
}

// The file as FFmpeg opens it: only its first `size` bytes, the size it had
// when it was checked, so a file that keeps growing ends all the same. The
// "file:" prefix keeps a name with a colon from reading as a protocol.
QByteArray BoundedUrl(const QString& path, qint64 size) {
    // For example, /music/a.mp3 of 5000 bytes becomes
    // subfile,,start,0,end,5000,,:file:/music/a.mp3.
    return "subfile,,start,0,end," + QByteArray::number(size) + ",,:file:" + path.toUtf8();
}

} // namespace

AudioDecoder::~AudioDecoder() {
    // The layout kept for the resampler may own memory, so it is released here; the handle fields
    // free the FFmpeg contexts themselves.
    av_channel_layout_uninit(&resamplerLayout_);
}

bool AudioDecoder::OpenInput(const QString& path, const QByteArray& container, QString* error) {
    // Each failure resets both contexts, so IsOpen is false afterwards and no half-opened codec
    // remains.
    auto fail = [&](const QString& reason) {
        if (error) *error = QString("\"%1\": %2").arg(path, reason);
        input_.reset();
        codec_.reset();
        return false;
    };
    qint64 size = 0;
    // A non-empty refusal text stops the open; the size it reports bounds what FFmpeg may read.
    if (const QString refusal = RegularFile::Refusal(path, &size); !refusal.isEmpty())
        return fail("the file " + refusal);
    if (size <= 0) return fail("the file is empty or missing");
    const AVInputFormat* forced = nullptr;
    // A named container, such as "asf", makes FFmpeg use only that reader; an unknown name fails
    // instead of falling back to probing.
    if (!container.isEmpty() && !(forced = av_find_input_format(container.constData())))
        return fail("no reader for " + QString::fromLatin1(container));
    AVFormatContext* raw = nullptr;
    int status = avformat_open_input(&raw, BoundedUrl(path, size).constData(), forced, nullptr);
    if (status < 0) return fail(AvErrorText(status));
    input_.reset(raw);
    status = avformat_find_stream_info(input_.get(), nullptr);
    if (status < 0) return fail(AvErrorText(status));
    const AVCodec* decoder = nullptr;
    streamIndex_ = av_find_best_stream(input_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (streamIndex_ < 0 || !decoder) return fail("no audio stream");
    // Other streams are marked discarded so the demuxer may skip their packets; DecodeStep still
    // filters by stream index.
    for (unsigned i = 0; i < input_->nb_streams; ++i)
        if (int(i) != streamIndex_) input_->streams[i]->discard = AVDISCARD_ALL;
    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_) return fail("out of memory");
    avcodec_parameters_to_context(codec_.get(), input_->streams[streamIndex_]->codecpar);
    // Keeps the decoder from starting threads of its own.
    codec_->thread_count = 1;
    // Gives the decoder the packets' time base, on which the frame stamps used by FrameStartSample
    // depend.
    codec_->pkt_timebase = input_->streams[streamIndex_]->time_base;
    status = avcodec_open2(codec_.get(), decoder, nullptr);
    if (status < 0) return fail(AvErrorText(status));
    if (codec_->sample_rate < kLowestSampleRate || codec_->sample_rate > kHighestSampleRate)
        return fail(QString("a sample rate of %1 Hz, outside %2 to %3 Hz")
                        .arg(codec_->sample_rate)
                        .arg(kLowestSampleRate)
                        .arg(kHighestSampleRate));
    return true;
}

bool AudioDecoder::Open(const QString& path, const Format& format, QString* error) {
    path_ = path;
    // Dropping the resampler makes the first decoded frame build a new one for the new output
    // format.
    resampler_.reset();
    if (!OpenInput(path, format.container, error)) return false;
    output_ = format;
    // With a zero Format, a 5.1 file at 48000 Hz yields 48000 Hz and 2 channels.
    if (output_.sampleRate <= 0) output_.sampleRate = codec_->sample_rate;
    if (output_.channels <= 0) output_.channels = std::clamp(codec_->ch_layout.nb_channels, 1, 2);
    // Room for 4096 samples per channel to start with; av_audio_fifo_write enlarges the FIFO when
    // more arrives.
    fifo_.reset(av_audio_fifo_alloc(output_.sampleFormat, output_.channels, 4096));
    packet_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
    if (!fifo_ || !packet_ || !frame_) {
        if (error) *error = "out of memory";
        input_.reset();
        return false;
    }
    inputEnded_ = decoderEnded_ = false;
    // -1 means no first stamp has been seen yet and no seek is pending.
    firstSample_ = skipToSample_ = -1;
    // Decoding at least one sample here is what rejects files whose audio stream yields nothing.
    if (!FillFifo(1)) {
        if (error) *error = QString("\"%1\": no decodable audio").arg(path);
        input_.reset();
        return false;
    }
    return true;
}

int AudioDecoder::Read(uint8_t* const* planes, int maxSamples) {
    if (!input_ || maxSamples <= 0) return 0;
    // FillFifo stops short of maxSamples only once decoding has ended, so a short count comes back
    // only at the end.
    FillFifo(maxSamples);
    const int count =
        av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(const_cast<uint8_t**>(planes)), maxSamples);
    return std::max(count, 0);
}

bool AudioDecoder::FillFifo(int wantedSamples) {
    int fruitless = 0;
    while (av_audio_fifo_size(fifo_.get()) < wantedSamples && !decoderEnded_) {
        const int before = av_audio_fifo_size(fifo_.get());
        if (!DecodeStep()) break;
        // A step that adds no samples counts as fruitless; any gain resets the count.
        fruitless = av_audio_fifo_size(fifo_.get()) > before ? 0 : fruitless + 1;
        if (fruitless > kMaxFruitlessSteps) decoderEnded_ = true;
    }
    return av_audio_fifo_size(fifo_.get()) > 0;
}

// One step of the decoding loop: take a frame, or feed a packet, or end.
bool AudioDecoder::DecodeStep() {
    // Waiting frames are taken before another packet is read, as FFmpeg's send/receive API
    // requires.
    int status = avcodec_receive_frame(codec_.get(), frame_.get());
    if (status == 0) {
        const bool converted = Convert(*frame_);
        av_frame_unref(frame_.get());
        if (!converted) decoderEnded_ = true;
        return converted;
    }
    // EAGAIN with input left means the decoder needs a packet. Any other status, or EAGAIN after
    // the flush packet, ends decoding.
    if (status != AVERROR(EAGAIN) || inputEnded_) {
        // The end, or a decoder failure: either way no more samples after
        // what the resampler still holds.
        DrainResampler();
        decoderEnded_ = true;
        return false;
    }
    status = av_read_frame(input_.get(), packet_.get());
    if (status < 0) {
        inputEnded_ = true;
        // A null packet switches the decoder to draining, so the next receives return its held
        // frames and then AVERROR_EOF.
        avcodec_send_packet(codec_.get(), nullptr);
        return true;
    }
    if (packet_->stream_index == streamIndex_) {
        // A damaged packet is dropped; decoding goes on with the next one.
        avcodec_send_packet(codec_.get(), packet_.get());
    }
    av_packet_unref(packet_.get());
    return true;
}

qint64 AudioDecoder::FrameStartSample(const AVFrame& frame) const {
    const AVStream* stream = input_->streams[streamIndex_];
    const int64_t stamp =
        frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
    if (stamp == AV_NOPTS_VALUE) return -1;
    // Converts the stamp to output-rate samples. For example, 90000 ticks in a 1/90000 base at
    // 44100 Hz output is sample 44100.
    return av_rescale_q(stamp, stream->time_base, AVRational{1, output_.sampleRate});
}

bool AudioDecoder::ConfigureResampler(const AVFrame& frame) {
    AVChannelLayout sourceLayout = LayoutOf(frame.ch_layout);
    // The resampler is rebuilt only when the source rate, format or layout changes mid-stream;
    // otherwise the copy made by LayoutOf is freed.
    const bool same = resampler_ && resamplerRate_ == frame.sample_rate && resamplerFormat_ == frame.format &&
                      av_channel_layout_compare(&resamplerLayout_, &sourceLayout) == 0;
    if (same) {
        av_channel_layout_uninit(&sourceLayout);
        return true;
    }
    AVChannelLayout outputLayout{};
    av_channel_layout_default(&outputLayout, output_.channels);
    SwrContext* raw = nullptr;
    int status =
        swr_alloc_set_opts2(&raw, &outputLayout, output_.sampleFormat, output_.sampleRate, &sourceLayout,
                            AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr);
    resampler_.reset(raw);
    av_channel_layout_uninit(&outputLayout);
    av_channel_layout_uninit(&resamplerLayout_);
    // The source layout passes into resamplerLayout_, which the next rebuild or the destructor
    // frees.
    resamplerLayout_ = sourceLayout;
    resamplerRate_ = frame.sample_rate;
    resamplerFormat_ = frame.format;
    if (status < 0 || swr_init(resampler_.get()) < 0) {
        resampler_.reset();
        return false;
    }
    return true;
}

bool AudioDecoder::Convert(const AVFrame& frame) {
    // Empty frames, or frames without a rate, add nothing but do not end decoding.
    if (frame.nb_samples <= 0 || frame.sample_rate <= 0) return true;
    // A damaged frame can claim any rate; the resampler's filter for an
    // absurd ratio takes seconds to build.
    if (frame.sample_rate < kLowestSampleRate || frame.sample_rate > kHighestSampleRate) return false;
    if (!ConfigureResampler(frame)) return false;
    const qint64 start = FrameStartSample(frame);
    // The first stamp becomes the origin for later positions, so an encoder delay that shifts it
    // is not counted as output.
    if (firstSample_ < 0) firstSample_ = std::max<qint64>(start, 0);
    // The capacity covers this frame plus whatever the resampler still buffers.
    const int capacity = swr_get_out_samples(resampler_.get(), frame.nb_samples);
    if (capacity < 0) return false;
    uint8_t** buffer = nullptr;
    // At least one sample is allocated, so the buffer exists even when the estimate is 0.
    if (av_samples_alloc_array_and_samples(&buffer, nullptr, output_.channels, std::max(capacity, 1),
                                           output_.sampleFormat, 0) < 0)
        return false;
    const int converted = swr_convert(resampler_.get(), buffer, capacity,
                                      const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    int offset = 0;
    if (converted > 0 && skipToSample_ >= 0 && start >= 0) {
        // After a seek: drop what lies before the wanted sample.
        const qint64 relative = start - firstSample_;
        // For example, with a first stamp of 1105, a frame starting at 45105 and a seek target of
        // 44500, relative is 44000 and 500 samples are dropped. The pending skip clears once a
        // frame keeps any sample.
        offset = int(std::clamp<qint64>(skipToSample_ - relative, 0, converted));
        skipToSample_ = offset < converted ? -1 : skipToSample_;
    }
    bool ok = converted >= 0;
    if (converted > offset) {
        std::vector<uint8_t*> planes(
            buffer, buffer + (av_sample_fmt_is_planar(output_.sampleFormat) ? output_.channels : 1));
        // Interleaved formats hold every channel in one plane, so one sample step spans all
        // channels: 2 bytes × 2 = 4 for stereo S16.
        const int bytesPerSample = av_get_bytes_per_sample(output_.sampleFormat) *
                                   (av_sample_fmt_is_planar(output_.sampleFormat) ? 1 : output_.channels);
        for (auto& plane : planes)
            plane += offset * bytesPerSample;
        ok = av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(planes.data()), converted - offset) >=
             0;
    }
    // Frees the sample data first, then the array of plane pointers.
    av_freep(&buffer[0]);
    av_freep(&buffer);
    return ok;
}

void AudioDecoder::DrainResampler() {
    if (!resampler_) return;
    // With no new input, this gives the number of samples the resampler still holds from earlier
    // frames.
    const int capacity = swr_get_out_samples(resampler_.get(), 0);
    if (capacity <= 0) return;
    uint8_t** buffer = nullptr;
    if (av_samples_alloc_array_and_samples(&buffer, nullptr, output_.channels, capacity, output_.sampleFormat,
                                           0) < 0)
        return;
    // A null input flushes the resampler's buffered tail into the FIFO.
    const int converted = swr_convert(resampler_.get(), buffer, capacity, nullptr, 0);
    if (converted > 0) av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(buffer), converted);
    av_freep(&buffer[0]);
    av_freep(&buffer);
}

bool AudioDecoder::ResetAfterSeek() {
    // Flushing drops frames decoded before the seek, and the resampler is rebuilt on the next
    // frame so its old tail is not heard.
    avcodec_flush_buffers(codec_.get());
    resampler_.reset();
    av_audio_fifo_reset(fifo_.get());
    inputEnded_ = decoderEnded_ = false;
    return true;
}

bool AudioDecoder::Seek(qint64 outputSample) {
    if (!input_) return false;
    if (outputSample <= 0) {
        // The start: open again, so the decoder drops its delay exactly as on
        // the first read.
        const Format format = output_;
        const QString path = path_;
        return Open(path, format, nullptr);
    }
    const AVStream* stream = input_->streams[streamIndex_];
    // Adds back the first stamp, since output samples count from it, then converts to the stream's
    // base. For example, sample 44100 with a first stamp of 0 at 44100 Hz in a 1/1000 base is
    // 1000.
    int64_t target = av_rescale_q(outputSample + std::max<qint64>(firstSample_, 0),
                                  AVRational{1, output_.sampleRate}, stream->time_base);
    if (stream->start_time != AV_NOPTS_VALUE) target += stream->start_time;
    // A maximum equal to the target asks for a seek point at or before it, so decoding starts
    // early and Convert skips forward to the exact sample.
    if (avformat_seek_file(input_.get(), streamIndex_, INT64_MIN, target, target, 0) < 0) return false;
    ResetAfterSeek();
    skipToSample_ = outputSample;
    return true;
}

// A full Open first proves that the file decodes and gives its rate. Packet counting then runs on
// a second, bare input, because the first decoder has already read past the first packets.
qint64 AudioDecoder::CountSamples(const QString& path, const QByteArray& container, int* sampleRate) {
    AudioDecoder decoder;
    Format format;
    format.container = container;
    if (!decoder.Open(path, format, nullptr)) return -1;
    if (sampleRate) *sampleRate = decoder.OutputFormat().sampleRate;
    const AVCodecID codecId = decoder.codec_->codec_id;
    if (codecId == AV_CODEC_ID_MP3 || IsPcm(codecId)) {
        AudioDecoder counter;
        if (counter.OpenInput(path, container, nullptr)) {
            const qint64 counted =
                CountFromPackets(counter.input_.get(), counter.streamIndex_, counter.codec_->sample_rate);
            // A count of -1 (a packet without a duration) falls through to decoding the whole
            // file.
            if (counted >= 0) return counted;
        }
    }
    const Format& output = decoder.OutputFormat();
    // Output has at most two channels and defaults to interleaved S16, so one plane of 4096
    // samples is enough.
    std::vector<uint8_t> scratch(size_t(4096) * output.channels *
                                 av_get_bytes_per_sample(output.sampleFormat));
    uint8_t* planes[1] = {scratch.data()};
    qint64 total = 0;
    // Read returns 0 only at the end, which ends the loop.
    while (const int count = decoder.Read(planes, 4096))
        total += count;
    return total;
}
