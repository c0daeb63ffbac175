#pragma once

#include <string>

#include "RibbonRect.h"

namespace vx::ribbon {

class RibbonCategory;
class RibbonElement;

// One badge: the keys that choose it and what they choose (an element or a category tab).
struct RibbonKeyTip {
    std::wstring keys;
    RibbonElement* element = nullptr;
    RibbonCategory* category = nullptr;
    RibbonPoint anchor;  // centre of the badge
    bool menu = false;   // opens the element's drop-down rather than running it
};

}  // namespace vx::ribbon
