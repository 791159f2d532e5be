#pragma once
#include "core/TAdjust.h"
#include <vector>

// Ordered list of slide records, held by value (one per photo of an album).
class TAdjusts {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TAdjust& operator[](int index) { return items_.at(static_cast<size_t>(index)); }
    const TAdjust& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }

    TAdjust& Add() { return items_.emplace_back(); }
    TAdjust& AddCopy(const TAdjust& adjust) { return items_.emplace_back(adjust); }
    // The edits below do nothing and return false when an index is out of
    // range (InsertCopy takes 0..Count, the others 0..Count-1).
    bool InsertCopy(int index, const TAdjust& adjust);
    bool Delete(int index);
    bool Move(int from, int to);
    void Clear() { items_.clear(); }
    void Assign(const TAdjusts& other) { items_ = other.items_; }

    bool operator==(const TAdjusts&) const = default;

private:
    std::vector<TAdjust> items_;
};
