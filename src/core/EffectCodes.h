#pragma once
#include <QRandomGenerator>
#include <QString>

struct TSlideLists;

// The transition effect codes of the photos: 0 "None" to 20, kept as decimal
// text in an album's Transitions, and the random draws that give them.
class EffectCodes {
public:
    static constexpr int kNone = 0;
    static constexpr int kLast = 20;
    // New photos get a pan, zoom or turn that also zooms: 9 to 20.
    static constexpr int kFirstForNewPhoto = 9;

    // The code of a photo added by "Add Pictures" or "Add Directory": 9 to 20.
    static int DrawForNewPhoto(QRandomGenerator& generator = *QRandomGenerator::global());
    // The code "Random All Photos Effect" gives each photo: 1 to 20, never "None".
    static int DrawForAnyPhoto(QRandomGenerator& generator = *QRandomGenerator::global());
    // "Random All Photos Effect": every photo of `album` gets its own
    // DrawForAnyPhoto code.
    static void RandomizeAll(TSlideLists& album, QRandomGenerator& generator = *QRandomGenerator::global());
    // A code as Transitions holds it.
    static QString Text(int code) { return QString::number(code); }
};
