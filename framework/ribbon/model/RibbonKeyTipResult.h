#pragma once

namespace vx::ribbon {

// What a typed key did to the key tips.
enum class RibbonKeyTipResult { Ignored, Narrowed, CategoryOpened, MenuOpened, Executed, DropDown, Closed };

}  // namespace vx::ribbon
