#pragma once
#include "core/TAdjust.h"
#include <QSize>
#include <QString>
#include <cstdint>

// Where a window's menu control gets its pictures from without composing
// them on the caller's thread. When the control has one (TDVDMenu's
// PictureSource), RebuildMenu and DrawMenuBackground leave the old picture or
// a placeholder in place and ask the source; the source sets the finished
// picture into the control later (TDVDMenu::SetPicture, SetBackground) and
// refreshes it. A newer request for the same place replaces an older one.
//
// Threads: called on the thread that owns the control; the source delivers
// on that thread too.
class MenuPictureSource {
public:
    virtual ~MenuPictureSource() = default;
    // Button `index`: `photo` fitted into `size` on `backColor` ("0" is the
    // colour alone, a photo that cannot be loaded black), `adjust`'s
    // adjustments, then its texts laid out on the working frame `textFrame`.
    virtual void RequestButton(int index, const QString& photo, QSize size, int32_t backColor,
                               const TAdjust& adjust, QSize textFrame) = 0;
    // The background: `picture` fitted into `size` on `backColor` with
    // `adjust`'s adjustments, then its texts halved when `withTexts`.
    virtual void RequestBackground(const QString& picture, QSize size, int32_t backColor,
                                   const TAdjust& adjust, bool withTexts) = 0;
};
