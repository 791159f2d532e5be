/*
 * Edits an album's slide list under two rules: indices are range-checked, and every stored photo
 * path passes ProjectFile::CanStorePath. The single-slide edits reject a bad path, while SetSlides
 * drops such slides and keeps the rest.
 */
#include "core/TSlideLists.h"
#include "core/ProjectFile.h"
#include <algorithm>

TFontDesc TSlideLists::StartCaptionFont() {
    TFontDesc font;
    font.Name = "Arial";
    font.Size = 11;
    font.Color = 0xFFFFFF;
    font.Bold = true;
    return font;
}

QStringList TSlideLists::PhotoPaths() const {
    QStringList paths;
    paths.reserve(PhotoCount());
    for (const TSlide& slide : slides_)
        paths.append(slide.Path);
    return paths;
}

bool TSlideLists::AddPhoto(const QString& path, int effect) {
    // Appends through InsertSlide, so the path check applies here too.
    return InsertSlide(PhotoCount(), TSlide{.Path = path, .Effect = effect});
}

bool TSlideLists::InsertSlide(int index, TSlide slide) {
    if (index < 0 || index > PhotoCount() || !ProjectFile::CanStorePath(slide.Path)) return false;
    slides_.insert(slides_.begin() + index, std::move(slide));
    return true;
}

bool TSlideLists::RemoveSlide(int index) {
    if (!ValidIndex(index)) return false;
    slides_.erase(slides_.begin() + index);
    return true;
}

bool TSlideLists::MoveSlide(int from, int to) {
    if (!ValidIndex(from) || !ValidIndex(to)) return false;
    const auto first = slides_.begin();
    // Example: moving 1 to 3 in A,B,C,D rotates B to the end of the range, giving A,C,D,B.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    return true;
}

bool TSlideLists::ReplaceSlide(int index, TSlide slide) {
    if (!ValidIndex(index) || !ProjectFile::CanStorePath(slide.Path)) return false;
    slides_[static_cast<size_t>(index)] = std::move(slide);
    return true;
}

void TSlideLists::SetSlides(std::vector<TSlide> slides) {
    // Slides whose path cannot be stored are removed rather than failing the whole list.
    std::erase_if(slides, [](const TSlide& slide) { return !ProjectFile::CanStorePath(slide.Path); });
    slides_ = std::move(slides);
}

void TSlideLists::ClearContents() {
    slides_.clear();
    // Clears the slides and the music only; the durations and button values stay.
    Musics.clear();
}

int TSlideLists::EffectiveThumbIndex() const {
    // A thumbnail index left out of range, for example after photos were removed, falls back to
    // the first photo; the result is 0 even for an empty album.
    return ThumbIndex >= 0 && ThumbIndex < PhotoCount() ? ThumbIndex : 0;
}
