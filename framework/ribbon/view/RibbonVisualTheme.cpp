/*
 * Draws document tabs and list items through the ribbon's default visual manager. Each method
 * wraps the caller's device context in a canvas and converts the rectangle, and the tab's state or
 * the text colour, between the two sides.
 */
#include "ribbon/view/RibbonVisualTheme.h"

#include "ribbon/model/RibbonDocumentTab.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "ribbon/view/WxRibbonCanvas.h"

namespace vx::ribbon {

namespace {

RibbonRect FromWx(const wxRect& rect)
{
    return RibbonRect::FromSize(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

bool RibbonVisualTheme::DrawDocumentTab(wxDC& dc, const wxRect& rect, const vx::fw::DocumentTabLook& tab)
{
    RibbonVisualManager& manager = RibbonVisualManager::Default();
    // Creating the canvas changes the font and background mode of the caller's device context, and
    // they are not restored here.
    WxRibbonCanvas canvas(dc);
    // Over the toolkit's own tab, which gave the geometry.
    canvas.FillRect(FromWx(rect), manager.Roles().barFill);
    RibbonDocumentTab drawn;
    drawn.rect = FromWx(rect);
    drawn.text = tab.text.ToStdWstring();
    drawn.active = tab.active;
    drawn.hot = tab.hot;
    manager.OnDrawTab(canvas, drawn);
    return true;
}

std::optional<wxColour> RibbonVisualTheme::FillListItem(wxDC& dc, const wxRect& rect, bool highlighted, bool selected)
{
    WxRibbonCanvas canvas(dc);
    const RibbonColour text = RibbonVisualManager::Default().OnFillListBoxItem(canvas, FromWx(rect), highlighted, selected);
    // ToWx would turn a missing colour into the transparent one, so its absence is reported as an
    // empty optional instead.
    if (text.IsNone()) return std::nullopt;
    return WxRibbonCanvas::ToWx(text);
}

}  // namespace vx::ribbon
