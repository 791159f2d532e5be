#pragma once
#include "media/EncoderFormat.h"
#include "media/EncoderRequest.h"
#include "media/EncoderResult.h"
#include "media/EncoderSourceList.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// One encoding: the caller sets the callbacks, lists, output and format, then
// Run() pulls the audio sources and the frames through the callbacks and
// writes a DVD-Video compatible MPEG-2 program stream or, with an HD format,
// an H.264/AAC MP4 file.
//
// Threads: Run() calls both callbacks on the thread that called it, one frame
// per call of the frame callback. Scaling, encoding and muxing run on a
// separate thread fed through a small bounded queue, so producing the next
// frame overlaps with encoding the last one; the audio is decoded on that
// thread too. A job is used by one thread at a time.
class EncoderJob {
public:
    using Callback = std::function<void(EncoderRequest& request, int index)>;

    // The usual audio callback: source `index` of `list`, or the end of the
    // sources. The list must outlive the run.
    static Callback AudioFromList(const EncoderSourceList& list);

    EncoderJob() = default;
    ~EncoderJob();
    EncoderJob(const EncoderJob&) = delete;
    EncoderJob& operator=(const EncoderJob&) = delete;

    // A new list owned by the job (the audio list, and a second one that
    // stays empty); valid until Close() or the job's end.
    EncoderSourceList& CreateList();
    // Empties a list; it stays valid.
    void FreeList(EncoderSourceList& list) { list.Free(); }

    // Frame callback: answers each call with DeliverFrame, plus EndOfStream
    // after the last frame, or Abort instead of a frame.
    void SetFrameCallback(Callback callback) { frameCallback_ = std::move(callback); }
    // Audio callback: called with index 0, 1, ... before the first frame;
    // answers with DeliverAudioSource, or EndOfStream when there is none.
    void SetAudioCallback(Callback callback) { audioCallback_ = std::move(callback); }
    // The file to write. Both calls name it; the last one set wins.
    void SetOutput(const QString& path) { outputPath_ = path; }
    void SetFile(const QString& path) { outputPath_ = path; }
    // code 1: NTSC (720x480, 30000/1001 frames per second); code 0: PAL
    // (720x576, 25). The first argument is the encoder's option set (2).
    // Selects the DVD format.
    void SetVideoStandard(int options, int code);
    // Selects any format (SetVideoStandard's DVD by default).
    void SetFormat(const EncoderFormat& format);
    // Threads of the video encoder (2 unless set).
    void SetThreads(int threads) { threads_ = threads; }
    // Average video rate in bits per second; 0 (the default) for the usual one.
    void SetVideoBitRate(int bitsPerSecond) { videoBitRate_ = bitsPerSecond; }
    // Frame numbers (0-based) that must begin a picture group: chapter points.
    void SetKeyFrames(std::vector<qint64> frames) { keyFrames_ = std::move(frames); }

    // Encodes until the frame callback ends or aborts the stream, or the
    // encoder fails. Never reports success for a file it did not finish.
    EncoderResult Run();
    // Releases the lists; the job can be destroyed or set up again.
    void Close();

    // The audio sources of the last run that could not be decoded (each with
    // its reason); they were left out of the sound track.
    const QStringList& SkippedSources() const { return skippedSources_; }

private:
    QStringList CollectAudioSources(bool* aborted);

    std::vector<std::unique_ptr<EncoderSourceList>> lists_;
    Callback frameCallback_;
    Callback audioCallback_;
    QString outputPath_;
    int standardCode_ = 1;
    EncoderFormat format_;
    int threads_ = 2;
    int videoBitRate_ = 0;
    std::vector<qint64> keyFrames_;
    QStringList skippedSources_;
};
