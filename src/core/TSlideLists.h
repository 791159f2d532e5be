#pragma once
#include "core/TFontDesc.h"
#include "core/TSlide.h"
#include <QString>
#include <QStringList>
#include <vector>

// One album: its slides, its music, durations, output file and the look of
// its disc-menu button. The slides change only through the few edits below,
// each of which keeps the album whole.
struct TSlideLists {
    QStringList Musics;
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

    int PhotoCount() const { return static_cast<int>(slides_.size()); }
    const TSlide& Slide(int index) const { return slides_.at(static_cast<size_t>(index)); }
    const std::vector<TSlide>& Slides() const { return slides_; }
    // The photos' paths in slide order.
    QStringList PhotoPaths() const;

    // Appends a photo with its effect code and a neutral slide record. A path
    // a project file cannot store (ProjectFile::CanStorePath) is refused:
    // false, nothing added.
    bool AddPhoto(const QString& path, int effect);
    // The edits below do nothing and return false when an index is out of
    // range (InsertSlide takes 0..PhotoCount, the others 0..PhotoCount-1) or
    // the path cannot be stored.
    bool InsertSlide(int index, TSlide slide);
    bool RemoveSlide(int index);
    // The slide at `from` ends up at `to`; those between close up.
    bool MoveSlide(int from, int to);
    bool ReplaceSlide(int index, TSlide slide);
    // Replaces every slide; slides whose path cannot be stored are left out.
    void SetSlides(std::vector<TSlide> slides);
    // Exchanges the slides (not the album fields) with `other`.
    void SwapSlides(TSlideLists& other) { slides_.swap(other.slides_); }
    // Empties the slides and the music list.
    void ClearContents();
    // The photo index the menu button shows: ThumbIndex when it names a
    // photo, otherwise 0.
    int EffectiveThumbIndex() const;

private:
    bool ValidIndex(int index) const { return index >= 0 && index < PhotoCount(); }

    std::vector<TSlide> slides_;
};
