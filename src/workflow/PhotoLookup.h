#pragma once
#include "core/TProject.h"

// The album that holds photo `photo` of album slot `album`; null when either
// index names nothing (the dialogs then do not open).
inline const TSlideLists* AlbumWithPhoto(const TProject& project, int album, int photo) {
    if (album < 0 || album >= TProject::kAlbumSlots) return nullptr;
    const TSlideLists& slides = project.Albums[size_t(album)];
    return photo >= 0 && photo < slides.PhotoCount() ? &slides : nullptr;
}
