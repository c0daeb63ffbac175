#pragma once

namespace vx::ribbon {

// The three looks of the visual manager.
enum class RibbonVisualStyle { White = 0, LightGray = 1, DarkGray = 2 };

}  // namespace vx::ribbon
