/*
 * Holds a width and height and treats zero or negative as empty.
 */
#pragma once

namespace vx::ribbon {

struct RibbonSize {
    int width = 0;
    int height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const RibbonSize&) const = default;
};

}  // namespace vx::ribbon
