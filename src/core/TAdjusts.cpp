#include "core/TAdjusts.h"

void TAdjusts::Move(int from, int to) {
    TAdjust moved = items_.at(static_cast<size_t>(from));
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(moved));
}
