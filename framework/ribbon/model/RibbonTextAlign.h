#pragma once

namespace vx::ribbon {

// Where an edit box puts its text.
enum class RibbonTextAlign { Left, Centre, Right };

}  // namespace vx::ribbon
