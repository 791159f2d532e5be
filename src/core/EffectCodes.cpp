/*
 * Draws photo motion effect codes and reads them from project text. RandomizeAll copies each
 * slide, sets its code and puts it back in its place.
 */
#include "core/EffectCodes.h"
#include "core/TSlideLists.h"

int EffectCodes::DrawForNewPhoto(QRandomGenerator& generator) {
    // bounded excludes its upper end, hence kLast + 1: codes 9 to 20.
    return generator.bounded(kFirstForNewPhoto, kLast + 1);
}

int EffectCodes::DrawForAnyPhoto(QRandomGenerator& generator) {
    return generator.bounded(kNone + 1, kLast + 1);
}

void EffectCodes::RandomizeAll(TSlideLists& album, QRandomGenerator& generator) {
    for (int photo = 0; photo < album.PhotoCount(); ++photo) {
        TSlide slide = album.Slide(photo);
        slide.Effect = DrawForAnyPhoto(generator);
        album.ReplaceSlide(photo, std::move(slide));
    }
}

int EffectCodes::FromText(const QString& text) {
    bool ok = false;
    const int code = text.trimmed().toInt(&ok, 10);
    // A number outside 0..20, kCustom among them, falls back to kNone.
    return ok && code >= kNone && code <= kLast ? code : kNone;
}
