#pragma once

#include <cstdint>
#include <vector>

namespace vx::ribbon {

// Premultiplied-free ARGB pixels, row by row; what the view turns into a bitmap.
struct RibbonImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool IsEmpty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    bool operator==(const RibbonImage&) const = default;
};

}  // namespace vx::ribbon
