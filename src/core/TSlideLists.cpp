#include "core/TSlideLists.h"
#include "core/ProjectFile.h"

TFontDesc TSlideLists::StartCaptionFont() {
    TFontDesc font;
    font.Name = "Arial";
    font.Size = 11;
    font.Color = 0xFFFFFF;
    font.Bold = true;
    return font;
}

bool TSlideLists::AddPhoto(const QString& path, const QString& effectCode) {
    if (!ProjectFile::CanStorePath(path)) return false;
    Photos.append(path);
    Transitions.append(effectCode);
    Adjusts.Add();
    return true;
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
