#pragma once

namespace vx::ribbon {

// What a click on an element asks the view to do.
enum class RibbonClickAction { None, Command, DropDown };

}  // namespace vx::ribbon
