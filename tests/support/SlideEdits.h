#pragma once
#include "core/TSlideLists.h"
#include <QList>
#include <utility>

// Test helpers over an album's slides: the album is changed only through its
// own edits, as the program changes it.

// Changes slide `photo` of `album` by `edit(TSlide&)`.
template <class Edit> void EditSlide(TSlideLists& album, int photo, Edit edit) {
    TSlide slide = album.Slide(photo);
    edit(slide);
    album.ReplaceSlide(photo, std::move(slide));
}

inline void SetPhotoPath(TSlideLists& album, int photo, const QString& path) {
    EditSlide(album, photo, [&](TSlide& slide) { slide.Path = path; });
}

// The effect codes of the album's slides, in order.
inline QList<int> EffectsOf(const TSlideLists& album) {
    QList<int> codes;
    for (const TSlide& slide : album.Slides())
        codes.append(slide.Effect);
    return codes;
}
