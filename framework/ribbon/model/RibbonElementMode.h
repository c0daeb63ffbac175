#pragma once

namespace vx::ribbon {

// How much room an element takes in its panel: large (image above text), intermediate
// (small image and text on one row) or compact (small image only).
enum class RibbonElementMode { Large, Intermediate, Compact };

}  // namespace vx::ribbon
