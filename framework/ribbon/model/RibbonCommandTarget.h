#pragma once

#include <cstdint>
#include <string>

#include "RibbonCommandState.h"

namespace vx::ribbon {

// Where the ribbon sends command ids; the program connects it to the frame's command routing.
class RibbonCommandTarget {
public:
    virtual ~RibbonCommandTarget() = default;

    virtual void OnRibbonCommand(std::uint32_t id) = 0;
    // Fills in enable, check and text; the default leaves the element enabled and unchecked.
    virtual void OnRibbonUpdate(RibbonCommandState& state) {}
    // Hyperlinks hand their link here; the target decides whether and how it opens.
    virtual bool OnRibbonOpenLink(const std::wstring& link) { return false; }
};

}  // namespace vx::ribbon
