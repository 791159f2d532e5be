#pragma once
#include <QStringList>
#include <functional>

// The music files the encoder gets for one album.
class EncoderMusicList {
public:
    // Whole seconds of a music file (halves to even); the audio library's by default.
    using LengthFunction = std::function<int(const QString& path)>;

    // With `loop`: the existing files of `musics`, in order and again and
    // again, until their lengths add up to more than `videoSeconds` (or at
    // least that much after a whole pass); a file that follows one long
    // enough to cross-fade counts without the seconds of the overlap. Without: every existing file once.
    // When no file exists, only `blankFile`.
    static QStringList Build(const QStringList& musics, bool loop, qint64 videoSeconds,
                             const QString& blankFile, LengthFunction length = {});
    // How long the existing files of `musics` play once through, in whole
    // seconds, each cross-fade's overlap counted once: what an album must
    // last to end with its music.
    static qint64 PlayedSeconds(const QStringList& musics, LengthFunction length = {});

private:
    // The seconds a file of `seconds` adds after one of `previousSeconds`
    // (0: it is the first).
    static int AddedSeconds(int seconds, int previousSeconds);
};
