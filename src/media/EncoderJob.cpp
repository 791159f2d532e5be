/*
 * Runs one encoding. It checks the settings, gathers audio paths through the audio callback and
 * opens the writer with an AudioTrack over them. Then it pulls frames through the frame callback
 * into a bounded queue, which a scaling thread drains into a second queue for an encoding thread.
 * A stage that fails cancels both queues, so the next delivered frame is refused and the frame
 * loop ends. The run then finishes the queue, joins both threads, closes the writer and reports
 * one reason by a fixed precedence.
 */
#include "media/EncoderJob.h"

#include "media/BoundedQueue.h"
#include "media/FrameScaler.h"
#include "media/MpegWriter.h"

#include <thread>

namespace {

// Frames waiting between the producer and the encoding thread.
constexpr int kQueueFrames = 8;
// More audio sources than any list holds: a callback that never says
// "end" cannot keep the run from starting.
constexpr int kMaxAudioSources = 10000;

// A result that is neither ok nor aborted; frames is 0 unless given.
EncoderResult Failure(const QString& error, qint64 frames = 0) {
    return EncoderResult{false, false, error, frames};
}

} // namespace

EncoderJob::~EncoderJob() {
    // Destroys the job's lists, so the references CreateList returned end with the job.
    Close();
}

EncoderSourceList& EncoderJob::CreateList() {
    // Each list sits behind its own pointer, so growing the vector moves no list and the returned
    // reference stays valid until Close.
    lists_.push_back(std::make_unique<EncoderSourceList>());
    return *lists_.back();
}

void EncoderJob::SetVideoStandard(int options, int code) {
    Q_UNUSED(options);
    // The raw code is kept for Run to check: code 2 selects the NTSC format here, but Run then
    // fails with "Unknown video standard 2".
    standardCode_ = code;
    format_ = EncoderFormat::Dvd(VideoFormat(code == 0 ? VideoFormat::System::Pal : VideoFormat::System::Ntsc,
                                             VideoFormat::Aspect::Standard));
}

void EncoderJob::SetFormat(const EncoderFormat& format) {
    // The code is derived from the format, so Run's standard check passes.
    standardCode_ = format.video.IsPal() ? 0 : 1;
    format_ = format;
}

void EncoderJob::Close() {
    lists_.clear();
}

QStringList EncoderJob::CollectAudioSources(bool* aborted) {
    QStringList sources;
    if (!audioCallback_) return sources;
    // A call that neither delivers nor ends stops the loop. A path delivered in the same call as
    // EndOfStream is kept, because the sink appended it during the call.
    for (int index = 0; index < kMaxAudioSources; ++index) {
        EncoderRequest request(nullptr, [&sources](const QString& path) { sources.append(path); });
        audioCallback_(request, index);
        if (request.Aborted()) {
            *aborted = true;
            break;
        }
        if (request.Ended() || !request.Delivered()) break;
    }
    return sources;
}

EncoderResult EncoderJob::Run() {
    skippedSources_.clear();
    if (!frameCallback_) return Failure("No frame source was set for the encoder");
    if (outputPath_.isEmpty()) return Failure("No output file was set for the encoder");
    if (standardCode_ != 0 && standardCode_ != 1)
        return Failure(QString("Unknown video standard %1").arg(standardCode_));

    bool aborted = false;
    QStringList sources = CollectAudioSources(&aborted);
    // An abort while the audio is gathered returns before any file is opened.
    if (aborted) return EncoderResult{false, true, "Encoding was aborted", 0};

    MpegWriter writer;
    QString error;
    if (format_.IsHd() && !EncoderFormat::IsHdSize(format_.size))
        return Failure(QString("Unknown video size %1").arg(EncoderFormat::HdSizeText(format_.size)));
    const MpegWriter::Settings settings{format_, threads_, videoBitRate_, keyFrames_};
    if (!writer.Open(outputPath_, settings, std::make_unique<AudioTrack>(sources), &error))
        return Failure(error);

    // Three stages: this thread produces frames, one thread scales them, one
    // encodes and muxes (its encoder has threads of its own).
    BoundedQueue<QImage> frames(kQueueFrames);
    BoundedQueue<FramePtr> pictures(kQueueFrames);
    // Cancelling both queues wakes every blocked Push and Pop. A failing stage thereby frees the
    // other stage, and the frame loop's next DeliverFrame is refused.
    const auto stopAll = [&] {
        frames.Cancel();
        pictures.Cancel();
    };
    QString scalerError;
    // No return may come between here and the joins: both threads capture locals by reference, and
    // destroying a joinable std::thread ends the program.
    std::thread scaler([&] {
        FrameScaler scale(format_.size.width(), format_.size.height(),
                          format_.IsHd() ? FrameScaler::Colours::Bt709 : FrameScaler::Colours::Bt601);
        while (std::optional<QImage> frame = frames.Pop()) {
            FramePtr picture = scale.Scale(*frame, &scalerError);
            if (!picture || !pictures.Push(std::move(picture))) return stopAll();
        }
        // Reached once frames is finished and drained, so the encoder ends after the last picture.
        pictures.Finish();
    });
    QString encoderError;
    std::thread encoder([&] {
        // Each error string is written by one thread only and read after the joins.
        while (std::optional<FramePtr> picture = pictures.Pop())
            if (!writer.WriteFrame(**picture, &encoderError)) return stopAll();
    });

    bool delivered = true;
    for (int index = 0;; ++index) {
        EncoderRequest request([&frames](const QImage& frame) { return frames.Push(frame); }, nullptr);
        frameCallback_(request, index);
        if (request.Aborted()) {
            aborted = true;
            break;
        }
        if (!request.Accepted()) break; // the pipeline has stopped; its error says why
        // Checked before Delivered, so an EndOfStream with no frame is a normal end.
        if (request.Ended()) break;
        if (!request.Delivered()) {
            delivered = false;
            break;
        }
    }
    // Finish rather than Cancel, even on abort: frames already queued are still scaled and written
    // before the writer closes.
    frames.Finish();
    scaler.join();
    encoder.join();
    // The encoder's error is reported first; the scaler's only when the encoder had none.
    if (encoderError.isEmpty()) encoderError = scalerError;

    const bool finished = writer.Finish(&error);
    // Read after Finish, so sources skipped while the last audio was decoded are included.
    if (writer.Audio()) skippedSources_ = writer.Audio()->Skipped();
    EncoderResult result{false, aborted, QString(), writer.FramesWritten()};
    // The first matching reason wins: a stage's error, then the abort, a call that delivered
    // nothing, the writer's closing error, and last an empty video.
    if (!encoderError.isEmpty())
        result.error = encoderError;
    else if (aborted)
        result.error = "Encoding was aborted";
    else if (!delivered)
        result.error = "The frame source delivered no frame and did not end the stream";
    else if (!finished)
        result.error = error;
    else if (result.frames == 0)
        result.error = "The video has no frames";
    else
        result.ok = true;
    return result;
}

EncoderJob::Callback EncoderJob::AudioFromList(const EncoderSourceList& list) {
    // An index past the end answers EndOfStream, which ends CollectAudioSources.
    return [&list](EncoderRequest& request, int index) {
        QString path;
        if (list.GetSource(index, &path))
            request.DeliverAudioSource(path);
        else
            request.EndOfStream();
    };
}
