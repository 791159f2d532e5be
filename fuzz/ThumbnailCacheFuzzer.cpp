// Reads any bytes as an entry of the thumbnail cache, as reopening a project
// does for each of its photos: a damaged, truncated or foreign entry must be
// a miss, never a crash; a hit is an RGB32 picture.
#include "FuzzFile.h"
#include "render/ThumbnailCache.h"
#include <cstdlib>

namespace {
// The key the seed entries carry (what EntryFor makes for a photo).
const char kKey[] = "quendra-thumbnail-2|/photos/holiday/beach.jpg|183245|1700000000000|110x80";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile folder;
    static const ThumbnailCache cache(folder.Path("thumbnails"));
    const ThumbnailCache::Entry entry{kKey, folder.Write("entry.png", data, size)};
    QImage picture;
    if (cache.Load(entry, picture) && picture.format() != QImage::Format_RGB32) abort();
    return 0;
}
