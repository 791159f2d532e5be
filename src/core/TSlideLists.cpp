#include "core/TSlideLists.h"

void TSlideLists::AddPhoto(const QString& path, const QString& effectCode) {
    Photos.append(path);
    Transitions.append(effectCode);
    Adjusts.Add();
}

void TSlideLists::ClearContents() {
    Photos.clear();
    Transitions.clear();
    Adjusts.Clear();
    Musics.clear();
}

int TSlideLists::EffectiveThumbIndex() const {
    return ThumbIndex >= 0 && ThumbIndex < PhotoCount() ? ThumbIndex : 0;
}
