/*
 * Paints the strip of the bar that begins at m_top and passes its own mouse events on to the
 * owner. ShowOver records that top before showing, because painting, refreshing and forwarding all
 * shift by it.
 */
#include "RibbonCategoryDropWindow.h"

#include <wx/dcbuffer.h>

#include "ribbon/model/RibbonBar.h"
#include "WxRibbonCanvas.h"

namespace vx::ribbon {

RibbonCategoryDropWindow::RibbonCategoryDropWindow(wxWindow* owner, RibbonBar& bar)
    : wxPopupWindow(owner, wxBORDER_NONE), m_owner(owner), m_bar(bar)
{
    // wxAutoBufferedPaintDC needs this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &RibbonCategoryDropWindow::OnPaint, this);
    for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_UP,
                             wxEVT_LEAVE_WINDOW})
        Bind(type, &RibbonCategoryDropWindow::ForwardMouse, this);
}

void RibbonCategoryDropWindow::ShowOver(const wxRect& screenRect, int top)
{
    m_top = top;
    SetSize(screenRect);
    Show();
    Refresh();
}

void RibbonCategoryDropWindow::RefreshBarRect(const wxRect& barRect)
{
    RefreshRect(wxRect(barRect.GetPosition() - wxPoint(0, m_top), barRect.GetSize()));
}

void RibbonCategoryDropWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // With m_top 90, bar y 100 is painted at window y 10.
    dc.SetDeviceOrigin(0, -m_top);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    m_bar.Draw(canvas, {0, m_top, size.x, m_top + size.y});
}

void RibbonCategoryDropWindow::ForwardMouse(wxMouseEvent& event)
{
    // Changes a copy, since the original still belongs to this window; a click at y 10 with m_top
    // 90 reaches the owner at 100.
    wxMouseEvent moved(event);
    moved.SetPosition(event.GetPosition() + wxPoint(0, m_top));
    moved.SetEventObject(m_owner);
    moved.SetId(m_owner->GetId());
    m_owner->GetEventHandler()->ProcessEvent(moved);
}

}  // namespace vx::ribbon
