#pragma once
#include "core/TAdjusts.h"
#include "core/TFontDesc.h"
#include <QString>
#include <QStringList>

// One album: its photos with their effect codes and slide records, its music,
// durations, output file and the look of its disc-menu button.
struct TSlideLists {
    QStringList Photos;
    QStringList Transitions; // effect code 0..20 per photo, as decimal text
    QStringList Musics;
    TAdjusts Adjusts;
    int32_t ThumbIndex = 0;
    int32_t PhotoDuration = 3;
    int32_t TransDuration = 2;
    QString OutputFile;
    QString ThumbText;
    TFontDesc ThumbFont = StartCaptionFont();
    int32_t ThumbX = 0;
    int32_t ThumbY = 0;
    int32_t ThumbW = 100;
    int32_t ThumbH = 80;
    // What a project file may place a menu button at, far beyond any menu
    // yet small enough that the menu's arithmetic never overflows: positions
    // within +-kFarthestButtonPosition, sizes 0..kLargestButtonSize.
    static constexpr int32_t kFarthestButtonPosition = 1 << 20;
    static constexpr int32_t kLargestButtonSize = 1 << 16;

    // The caption font of a new menu button: bold white Arial (Liberation
    // Sans here), large enough to read on a television; the menu draws a
    // dark shadow under light captions, so they stand out on the dark
    // stock pictures and on light ones alike.
    static TFontDesc StartCaptionFont();

    int PhotoCount() const { return static_cast<int>(Photos.size()); }
    // Appends a photo with its effect code and a neutral slide record. A path
    // a project file cannot store (ProjectFile::CanStorePath) is refused:
    // false, nothing added.
    bool AddPhoto(const QString& path, const QString& effectCode);
    // Empties the photo, effect, record and music lists.
    void ClearContents();
    // The photo index the menu button shows: ThumbIndex when it names a
    // photo, otherwise 0.
    int EffectiveThumbIndex() const;
};
