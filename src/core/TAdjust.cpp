/*
 * Queries and reset for a slide record: texts are counted up to the first empty caption, and
 * neutrality looks only at the eight values.
 */
#include "core/TAdjust.h"

// A caption after an empty one is not counted here, although HasNoTexts sees it.
int TAdjust::TextCount() const {
    for (int i = 0; i < kTextSlots; ++i)
        if (Texts[i].Caption.isEmpty()) return i;
    return kTextSlots;
}

bool TAdjust::HasNoTexts() const {
    for (const TText& text : Texts)
        if (!text.Caption.isEmpty()) return false;
    return true;
}

bool TAdjust::IsNeutral() const {
    return Rotate == 0 && Flip == 0 && Brightness == 0 && Contrast == 0 && Gamma == 10 && Red == 0 &&
           Green == 0 && Blue == 0;
}

void TAdjust::Reset() {
    *this = TAdjust();
}
