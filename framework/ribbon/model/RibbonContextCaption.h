#pragma once

#include <string>

#include "RibbonCategoryColour.h"
#include "RibbonRect.h"

namespace vx::ribbon {

// The coloured caption above the tabs of one context's categories.
struct RibbonContextCaption {
    int contextId = 0;
    std::wstring text;
    RibbonCategoryColour colour = RibbonCategoryColour::None;
    RibbonRect rect;
};

}  // namespace vx::ribbon
