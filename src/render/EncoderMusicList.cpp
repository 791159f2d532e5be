/*
 * Turns a list of music paths into the files handed to the encoder and into their total play time.
 * Build and PlayedSeconds both skip paths that are not regular files and clamp each length at
 * zero. AddedSeconds then removes the cross-fade overlap whenever the file before is long enough,
 * in samples, to be cross-faded.
 */
#include "render/EncoderMusicList.h"
#include "media/AudioLibrary.h"
#include "media/AudioTrack.h"
#include <QFileInfo>

namespace {
bool Exists(const QString& path) {
    return QFileInfo(path).isFile();
}
} // namespace

int EncoderMusicList::AddedSeconds(int seconds, int previousSeconds) {
    // Each file after the first overlaps the one before by a cross-fade.
    const bool overlaps =
        qint64(previousSeconds) * AudioTrack::kSampleRate >= AudioTrack::kShortestCrossFadedSource;
    // std::min keeps the result at zero or more: a file shorter than the cross-fade adds 0 seconds
    // rather than a negative count.
    return overlaps ? seconds - std::min(seconds, AudioTrack::kCrossFadeSeconds) : seconds;
}

qint64 EncoderMusicList::PlayedSeconds(const QStringList& musics, LengthFunction length) {
    // An empty std::function means the audio library measures each file; callers may pass their
    // own lengths instead.
    if (!length) length = [](const QString& path) { return AudioLibrary::LengthSeconds(path); };
    qint64 sum = 0;
    int previousSeconds = 0;
    for (const QString& path : musics) {
        // A missing file is skipped without becoming the previous file, so the next existing file
        // overlaps the last existing one.
        if (!Exists(path)) continue;
        const int seconds = std::max(0, length(path));
        sum += AddedSeconds(seconds, previousSeconds);
        previousSeconds = seconds;
    }
    return sum;
}

QStringList EncoderMusicList::Build(const QStringList& musics, bool loop, qint64 videoSeconds,
                                    const QString& blankFile, LengthFunction length) {
    if (!length) length = [](const QString& path) { return AudioLibrary::LengthSeconds(path); };
    QStringList list;
    // Without looping, no length is read at all.
    if (!loop) {
        for (const QString& path : musics)
            if (Exists(path)) list.append(path);
        if (list.isEmpty()) list.append(blankFile);
        return list;
    }
    qint64 sum = 0;
    int previousSeconds = 0;
    while (true) {
        for (const QString& path : musics) {
            if (Exists(path)) {
                const int seconds = std::max(0, length(path));
                // Only the very first file of the list gets no overlap; on later passes the first
                // file follows the last file of the pass before and overlaps it.
                sum += AddedSeconds(seconds, list.isEmpty() ? 0 : previousSeconds);
                previousSeconds = seconds;
                list.append(path);
            }
            // This is checked after every path, so the list can end in the middle of a pass as
            // soon as the sum passes the video.
            if (sum > videoSeconds) return list;
        }
        // Without this, a pass that adds nothing would repeat forever.
        if (sum == 0) {
            // Nothing to loop: no file exists, or none has any length.
            list.append(blankFile);
            return list;
        }
        // An exact match is accepted only at the end of a pass; in the middle of a pass, the list
        // goes on until the sum is greater.
        if (sum >= videoSeconds) return list;
    }
}
