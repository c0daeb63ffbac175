#pragma once

namespace vx::ribbon {

// Which popup the view opens for an element that drops down.
enum class RibbonPopupKind { None, Menu, ColourGrid, Gallery, List, UndoList, Panel };

}  // namespace vx::ribbon
