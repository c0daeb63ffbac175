#include "RibbonCollapsedPanelButton.h"

#include "RibbonPanel.h"

namespace vx::ribbon {

void RibbonCollapsedPanelButton::DrawImage(RibbonCanvas& canvas, const RibbonRect& rect, bool large)
{
    const RibbonImage* icon = GetPanel() ? GetPanel()->GetIcon() : nullptr;
    if (!icon) return;
    // The small panel icon sits in the middle of the large image's place.
    const int x = rect.left + (rect.Width() - icon->width) / 2;
    const int y = rect.top + (rect.Height() - icon->height) / 2;
    canvas.DrawImage(*icon, RibbonRect::FromSize(x, y, icon->width, icon->height), !IsEnabled());
}

}  // namespace vx::ribbon
