#pragma once

namespace vx::ribbon {

// How much room an element takes in its panel: large (image above text), intermediate
// (small image and text on one row) or compact (small image only).
enum class RibbonElementMode { Large, Intermediate, Compact };

// What a click on an element asks the view to do.
enum class RibbonClickAction { None, Command, DropDown };

// Which popup the view opens for an element that drops down.
enum class RibbonPopupKind { None, Menu, ColourGrid, Gallery, List, UndoList, Panel };

}  // namespace vx::ribbon
