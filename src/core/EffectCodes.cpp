#include "core/EffectCodes.h"
#include "core/TSlideLists.h"

int EffectCodes::DrawForNewPhoto(QRandomGenerator& generator) {
    return generator.bounded(kFirstForNewPhoto, kLast + 1);
}

int EffectCodes::DrawForAnyPhoto(QRandomGenerator& generator) {
    return generator.bounded(kNone + 1, kLast + 1);
}

void EffectCodes::RandomizeAll(TSlideLists& album, QRandomGenerator& generator) {
    for (QString& code : album.Transitions)
        code = Text(DrawForAnyPhoto(generator));
}
