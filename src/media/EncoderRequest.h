#pragma once
#include <QImage>
#include <QString>

#include <functional>

// What a frame or audio callback answers on. The job creates one per call;
// the callback delivers a frame (or an audio source path), announces the end
// of the stream, or aborts the run.
class EncoderRequest {
public:
    using FrameSink = std::function<bool(const QImage& frame)>;
    using SourceSink = std::function<void(const QString& path)>;

    EncoderRequest(FrameSink frameSink, SourceSink sourceSink)
        : frameSink_(std::move(frameSink)), sourceSink_(std::move(sourceSink)) {}

    // Hands one picture to the encoder; blocks while the encoder's queue is
    // full. The picture may be reused or changed by the caller afterwards.
    void DeliverFrame(const QImage& frame);
    // The stream has ended; a frame delivered in the same call is the last.
    void EndOfStream() { ended_ = true; }
    // Cancels the run; the file written so far is closed.
    void Abort() { aborted_ = true; }
    // Hands one audio source (a music file path) to the encoder.
    void DeliverAudioSource(const QString& path);

    bool Ended() const { return ended_; }
    bool Aborted() const { return aborted_; }
    bool Delivered() const { return delivered_; }
    // False once the encoder refused a frame (it failed or stopped).
    bool Accepted() const { return accepted_; }

private:
    FrameSink frameSink_;
    SourceSink sourceSink_;
    bool ended_ = false;
    bool aborted_ = false;
    bool delivered_ = false;
    bool accepted_ = true;
};
