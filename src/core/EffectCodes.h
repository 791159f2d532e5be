#pragma once
#include <QRandomGenerator>
#include <QString>

struct TSlideLists;

// The motion effect codes of the photos: 0 "None" to 20, a number in a
// slide and decimal text in a project file, and the random draws that give them.
class EffectCodes {
public:
    static constexpr int kNone = 0;
    static constexpr int kLast = 20;
    // The user's own camera move (the slide's Camera). A project file keeps
    // it as "None" with the move's own keys, so that a build without it
    // shows the photo still.
    static constexpr int kCustom = 21;
    // New photos get a pan, zoom or turn that also zooms: 9 to 20.
    static constexpr int kFirstForNewPhoto = 9;

    // The code of a photo added by "Add Pictures" or "Add Directory": 9 to 20.
    static int DrawForNewPhoto(QRandomGenerator& generator = *QRandomGenerator::global());
    // The code "Random All Photos Effect" gives each photo: 1 to 20, never "None".
    static int DrawForAnyPhoto(QRandomGenerator& generator = *QRandomGenerator::global());
    // "Random All Photos Effect": every photo of `album` gets its own
    // DrawForAnyPhoto code.
    static void RandomizeAll(TSlideLists& album, QRandomGenerator& generator = *QRandomGenerator::global());
    // A code as a project file holds it.
    static QString Text(int code) { return QString::number(code); }
    // The code a project file's text stands for: a whole number 0..20
    // (blanks around it allowed); anything else is "None".
    static int FromText(const QString& text);
};
