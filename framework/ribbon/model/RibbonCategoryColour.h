#pragma once

namespace vx::ribbon {

// Tab colours of context categories.
enum class RibbonCategoryColour { None, Red, Orange, Yellow, Green, Blue, Indigo, Violet };

}  // namespace vx::ribbon
