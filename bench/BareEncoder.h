/*
 * Times one encoder job that is fed only prepared images, so the returned rate leaves out any
 * rendering cost.
 */
#pragma once
// The encoder alone: `frames` frames cycled from `ready`, with the music,
// through an encoding job of `format`; frames per second.
#include "media/EncoderJob.h"
#include <QElapsedTimer>
#include <QImage>
#include <cstdio>
#include <vector>

inline double BareEncoderRun(const std::vector<QImage>& ready, qint64 frames, const QStringList& musics,
                             const QString& output, const EncoderFormat& format) {
    EncoderJob job;
    EncoderSourceList& audio = job.CreateList();
    job.CreateList();
    for (const QString& music : musics)
        audio.AppendSource(music, 16, 0, 0);
    qint64 sent = 0;
    job.SetFrameCallback([&](EncoderRequest& request, int) {
        // Cycles through the prepared images: with 48 images, frame 50 reuses ready[2]. `ready`
        // must not be empty, since the index is taken modulo its size.
        request.DeliverFrame(ready[static_cast<size_t>(sent++) % ready.size()]);
        if (sent == frames) request.EndOfStream();
    });
    job.SetAudioCallback(EncoderJob::AudioFromList(audio));
    job.SetOutput(output);
    job.SetFormat(format);
    QElapsedTimer timer;
    timer.start();
    const EncoderResult result = job.Run();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!result.ok) std::fprintf(stderr, "%s\n", qPrintable(result.error));
    // The rate is computed even when the job failed.
    return frames / seconds;
}
