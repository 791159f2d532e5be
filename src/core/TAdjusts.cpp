/*
 * Index-checked edits of the record list. Move takes the record out and reinserts it, so `to` is
 * its final index: moving 0 to 2 in A,B,C gives B,C,A.
 */
#include "core/TAdjusts.h"

bool TAdjusts::InsertCopy(int index, const TAdjust& adjust) {
    if (index < 0 || index > Count()) return false;
    items_.insert(items_.begin() + index, adjust);
    return true;
}

bool TAdjusts::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    items_.erase(items_.begin() + index);
    return true;
}

bool TAdjusts::Move(int from, int to) {
    if (from < 0 || from >= Count() || to < 0 || to >= Count()) return false;
    TAdjust moved = std::move(items_[static_cast<size_t>(from)]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(moved));
    return true;
}
