/*
 * Draws the mark of a radio button through the shared visual manager, passing its current state.
 */
#include "RibbonRadioButton.h"

#include "RibbonVisualManager.h"

namespace vx::ribbon {

void RibbonRadioButton::DrawMark(RibbonCanvas& canvas, const RibbonRect& box)
{
    RibbonVisualManager::Default().OnDrawRadioButton(canvas, box, IsChecked(), IsHighlighted(), IsEnabled());
}

}  // namespace vx::ribbon
