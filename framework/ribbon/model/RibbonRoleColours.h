#pragma once

#include "RibbonColour.h"

namespace vx::ribbon {

// Colours by role, made from the style and the accent colour by SetupColors.
struct RibbonRoleColours {
    RibbonColour barFill;
    RibbonColour text;
    RibbonColour disabledText;
    RibbonColour emphasis;
    RibbonColour hot;
    RibbonColour frame;
    RibbonColour highlightFill;
    RibbonColour pressedFill;
    RibbonColour checkedFill;
    RibbonColour pressedText;
    RibbonColour editBackground;
    RibbonColour editBackgroundDisabled;
    RibbonColour editBorder;
    RibbonColour statusBarHighlight;
    RibbonColour categoryFill;
    RibbonColour categoryPen;
    RibbonColour captionInfoFill;
    RibbonColour captionInfoBorder;
    RibbonColour keyTipFill;
    RibbonColour keyTipText;
    RibbonColour accentTint;
};

}  // namespace vx::ribbon
