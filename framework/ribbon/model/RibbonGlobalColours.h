#pragma once

#include "RibbonColour.h"

namespace vx::ribbon {

// The global palette every control draws with; ModifyGlobalColors sets it per style.
struct RibbonGlobalColours {
    RibbonColour face;
    RibbonColour text;
    RibbonColour lightBorder;
    RibbonColour highlight;
    RibbonColour darkBorder;
    RibbonColour light;
};

}  // namespace vx::ribbon
