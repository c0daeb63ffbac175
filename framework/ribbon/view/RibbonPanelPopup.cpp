/*
 * Shows a panel in a popup and passes the mouse on to the element under it. An element that
 * accepts the press is captured and gets the drags until the release, which then counts as no
 * click. Without a capture, the release clicks the element under the cursor, closes the popup and
 * informs the click handler.
 */
#include "RibbonPanelPopup.h"

#include <wx/cursor.h>
#include <wx/dcclient.h>

#include "WxRibbonCanvas.h"

namespace vx::ribbon {

RibbonPanelPopup::RibbonPanelPopup(wxWindow* parent, RibbonPanel& panel) : RibbonPopup(parent), m_panel(panel) {}

wxSize RibbonPanelPopup::ContentSize()
{
    wxClientDC dc(this);
    WxRibbonCanvas canvas(dc);
    const int width = m_panel.LayoutDropDown(canvas);
    // The height is read only after LayoutDropDown has laid out the panel.
    return {width, m_panel.GetRect().Height()};
}

void RibbonPanelPopup::Draw(RibbonCanvas& canvas, const RibbonRect& client) { m_panel.Draw(canvas); }

void RibbonPanelPopup::OnHover(RibbonPoint point)
{
    RibbonElement* hit = m_panel.HitTest(point);
    // The hover handler hears of changes only, including the change to no element.
    if (hit == m_hot) return;
    if (m_hot) m_hot->SetHighlighted(false);
    m_hot = hit;
    if (m_hot) m_hot->SetHighlighted(true);
    SetCursor(m_hot && m_hot->ShowsHandCursor() ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    if (m_hover) m_hover(m_hot, m_hot ? ScreenRectOf(*m_hot) : wxRect());
}

wxRect RibbonPanelPopup::ScreenRectOf(const RibbonElement& element) const
{
    const RibbonRect r = element.GetRect();
    return {ClientToScreen(wxPoint(r.left, r.top)), wxSize(r.Width(), r.Height())};
}

void RibbonPanelPopup::OnPress(RibbonPoint point)
{
    RibbonElement* hit = m_panel.HitTest(point);
    m_captured = hit && hit->OnMouseDown(point) ? hit : nullptr;
}

void RibbonPanelPopup::OnDrag(RibbonPoint point)
{
    if (m_captured) m_captured->OnMouseDrag(point);
}

bool RibbonPanelPopup::OnChoose(RibbonPoint point)
{
    if (m_captured) {
        m_captured = nullptr;
        return false;
    }
    RibbonElement* hit = m_panel.HitTest(point);
    if (!hit) return false;
    hit->SetHighlighted(false);
    const wxRect screen = ScreenRectOf(*hit);
    const RibbonClickAction action = hit->OnClick(point);
    // The rectangle, the action and the handler are all taken before closing, so the call
    // afterwards reads no member of the popup.
    auto click = m_click;
    CloseAfterChoice();
    if (click) click(*hit, action, screen);
    return false;
}

}  // namespace vx::ribbon
