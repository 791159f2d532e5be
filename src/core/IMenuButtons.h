#pragma once
#include "core/TFontDesc.h"
#include <QString>

// The button data of the disc-menu control, at its half scale. The menu
// control implements it; the project copies from it before a save.
class IMenuButtons {
public:
    virtual ~IMenuButtons() = default;
    virtual int ButtonX(int index) const = 0;
    virtual int ButtonY(int index) const = 0;
    virtual QString Caption(int index) const = 0;
    virtual TFontDesc Font(int index) const = 0;
};
