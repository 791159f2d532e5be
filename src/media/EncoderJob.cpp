#include "media/EncoderJob.h"

#include "media/FrameQueue.h"
#include "media/MpegWriter.h"

#include <thread>

namespace {

// Frames waiting between the producer and the encoding thread.
constexpr int kQueueFrames = 3;
// More audio sources than any list holds: a callback that never says
// "end" cannot keep the run from starting.
constexpr int kMaxAudioSources = 10000;

EncoderResult Failure(const QString& error, qint64 frames = 0) {
    return EncoderResult{false, false, error, frames};
}

} // namespace

EncoderJob::~EncoderJob() {
    Close();
}

EncoderSourceList& EncoderJob::CreateList() {
    lists_.push_back(std::make_unique<EncoderSourceList>());
    return *lists_.back();
}

void EncoderJob::SetVideoStandard(int options, int code) {
    Q_UNUSED(options);
    standardCode_ = code;
}

void EncoderJob::Close() {
    lists_.clear();
}

QStringList EncoderJob::CollectAudioSources(bool* aborted) {
    QStringList sources;
    if (!audioCallback_) return sources;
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
    if (aborted) return EncoderResult{false, true, "Encoding was aborted", 0};

    MpegWriter writer;
    QString error;
    const MpegWriter::Settings settings{standardCode_ == 0, threads_};
    if (!writer.Open(outputPath_, settings, std::make_unique<AudioTrack>(sources), &error))
        return Failure(error);

    FrameQueue queue(kQueueFrames);
    QString encoderError;
    std::thread encoder([&] {
        while (std::optional<QImage> frame = queue.Pop()) {
            if (!writer.WriteFrame(*frame, &encoderError)) {
                queue.Cancel();
                return;
            }
        }
    });

    bool delivered = true;
    for (int index = 0;; ++index) {
        EncoderRequest request([&queue](const QImage& frame) { return queue.Push(frame); }, nullptr);
        frameCallback_(request, index);
        if (request.Aborted()) {
            aborted = true;
            break;
        }
        if (!request.Accepted()) break; // the encoder has stopped; its error says why
        if (request.Ended()) break;
        if (!request.Delivered()) {
            delivered = false;
            break;
        }
    }
    queue.Finish();
    encoder.join();

    const bool finished = writer.Finish(&error);
    if (writer.Audio()) skippedSources_ = writer.Audio()->Skipped();
    EncoderResult result{false, aborted, QString(), writer.FramesWritten()};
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
