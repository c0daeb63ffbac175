#pragma once

#include <memory>

#include "RibbonRect.h"

namespace vx::ribbon {

class RibbonEdit;
class RibbonElement;
class RibbonFloaty;
class RibbonPanel;

// What the model tells the window that shows it.
class RibbonBarObserver {
public:
    virtual ~RibbonBarObserver() = default;

    virtual void OnRibbonInvalidate(const RibbonRect& rect) = 0;
    virtual void OnRibbonLayoutChanged() = 0;
    virtual void OnRibbonEditTextChanged(RibbonEdit& edit) {}
    // The element is being destroyed; nothing may keep pointing at it.
    virtual void OnRibbonElementGone(RibbonElement& element) {}
    // The element's highlight was set from outside the window's own mouse tracking.
    virtual void OnRibbonHighlightSet(RibbonElement& element) {}
    // The bar itself is being destroyed (a frame's members go before its child windows).
    virtual void OnRibbonBarGone() {}
    // The window that shows the floaty takes it.
    virtual void OnRibbonShowFloaty(std::unique_ptr<RibbonFloaty>&& floaty, RibbonPoint screenPoint) {}
    virtual void OnRibbonDropPanel(RibbonPanel& panel) {}
    // The key tips went to another level (a menu opened or closed) or away.
    virtual void OnRibbonKeyTipsChanged() {}
};

}  // namespace vx::ribbon
