/*
 * Gives drop-downs their common behaviour: the size comes from ContentSize, a tooltip background
 * is painted before Draw, and mouse events become calls to the hover, press, drag and choose
 * hooks.
 */
#include "RibbonPopup.h"

#include <wx/dcbuffer.h>

#include "ribbon/model/RibbonVisualManager.h"
#include "WxRibbonCanvas.h"

namespace vx::ribbon {

RibbonPopup::RibbonPopup(wxWindow* parent) : wxPopupTransientWindow(parent, wxBORDER_NONE)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &RibbonPopup::OnPaint, this);
    Bind(wxEVT_MOTION, &RibbonPopup::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &RibbonPopup::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &RibbonPopup::OnLeftUp, this);
}

void RibbonPopup::ShowBelow(const wxRect& anchor)
{
    // The size has to be set before Position, which uses it to find a place where the popup fits
    // on the screen.
    SetClientSize(ContentSize());
    Position(anchor.GetBottomLeft(), wxSize(0, 0));
    Popup();
}

void RibbonPopup::OnDismiss()
{
    if (m_dismissed) m_dismissed();
}

void RibbonPopup::CloseAfterChoice()
{
    // Dismiss() skips OnDismiss; the owner still needs to hear of it.
    Dismiss();
    OnDismiss();
}

void RibbonPopup::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    const RibbonRect client{0, 0, size.x, size.y};
    RibbonVisualManager::Default().OnFillToolTip(canvas, client);
    Draw(canvas, client);
}

void RibbonPopup::OnMotion(wxMouseEvent& event)
{
    const RibbonPoint point{event.GetX(), event.GetY()};
    // While the button is held only OnDrag runs, so the hot element does not change during a drag.
    if (event.LeftIsDown()) OnDrag(point);
    else OnHover(point);
    Refresh();
}

void RibbonPopup::OnLeftDown(wxMouseEvent& event)
{
    OnPress({event.GetX(), event.GetY()});
    Refresh();
}

void RibbonPopup::OnLeftUp(wxMouseEvent& event)
{
    // A subclass that has closed the popup itself must answer false.
    if (OnChoose({event.GetX(), event.GetY()})) CloseAfterChoice();
    else Refresh();
}

}  // namespace vx::ribbon
