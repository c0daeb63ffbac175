#pragma once

namespace vx::ribbon {

class RibbonCategory;
class RibbonElement;

// What lies under a point of the bar.
struct RibbonHit {
    enum class Kind { None, Element, Tab, QatCustomize, MinimizeButton, Caption };

    Kind kind = Kind::None;
    RibbonElement* element = nullptr;
    RibbonCategory* category = nullptr;
};

}  // namespace vx::ribbon
