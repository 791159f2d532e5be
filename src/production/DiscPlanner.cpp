#include "production/DiscPlanner.h"
#include "core/AppPaths.h"
#include "core/SlideTiming.h"
#include "core/TProject.h"
#include "media/AudioLibrary.h"
#include <QDateTime>
#include <QFileInfo>
#include <map>
#include <mutex>
#include <tuple>

namespace {

// Whole seconds of a music file, as the menu video reckons them; 0 for a
// missing file or one without sound.
int MusicSeconds(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return 0;
    using Key = std::tuple<QString, qint64, qint64>;
    static std::mutex mutex;
    static std::map<Key, int> known;
    const Key key{info.absoluteFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch()};
    {
        std::lock_guard lock(mutex);
        const auto found = known.find(key);
        if (found != known.end()) return found->second;
    }
    const int seconds = std::max(0, AudioLibrary::LengthSeconds(path));
    std::lock_guard lock(mutex);
    known[key] = seconds;
    return seconds;
}

} // namespace

DiscPlan::Input DiscPlanner::InputOf(const TProject& project) {
    DiscPlan::Input input;
    input.pal = project.Format.IsPal();
    input.titleCount = project.AlbumCount();
    for (int i = 0; i < project.AlbumCount(); ++i) {
        const TSlideLists& album = project.Albums[i];
        input.titleFrames += SlideTiming::AlbumFrameCount(album, project.FrameRate);
        // The leading blank slide's half second and the trailing one's photo time.
        input.blankFrames += project.FrameRate / 2 + qint64(album.PhotoDuration) * project.FrameRate;
    }
    // The menu plays its music once; without music it plays the silent track.
    const QStringList music =
        project.MenuAudios.isEmpty() ? QStringList{AppPaths::MusicFile("blank.mp3")} : project.MenuAudios;
    for (const QString& path : music)
        input.menuFrames += qint64(MusicSeconds(path)) * project.FrameRate;
    return input;
}
