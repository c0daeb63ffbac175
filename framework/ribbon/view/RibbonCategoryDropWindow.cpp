#include "RibbonCategoryDropWindow.h"

#include <wx/dcbuffer.h>

#include "RibbonBar.h"
#include "WxRibbonCanvas.h"

namespace vx::ribbon {

RibbonCategoryDropWindow::RibbonCategoryDropWindow(wxWindow* owner, RibbonBar& bar)
    : wxPopupWindow(owner, wxBORDER_NONE), owner_(owner), bar_(bar)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &RibbonCategoryDropWindow::OnPaint, this);
    for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_UP,
                             wxEVT_LEAVE_WINDOW})
        Bind(type, &RibbonCategoryDropWindow::ForwardMouse, this);
}

void RibbonCategoryDropWindow::ShowOver(const wxRect& screenRect, int top)
{
    top_ = top;
    SetSize(screenRect);
    Show();
    Refresh();
}

void RibbonCategoryDropWindow::RefreshBarRect(const wxRect& barRect)
{
    RefreshRect(wxRect(barRect.GetPosition() - wxPoint(0, top_), barRect.GetSize()));
}

void RibbonCategoryDropWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetDeviceOrigin(0, -top_);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    bar_.Draw(canvas, {0, top_, size.x, top_ + size.y});
}

void RibbonCategoryDropWindow::ForwardMouse(wxMouseEvent& event)
{
    wxMouseEvent moved(event);
    moved.SetPosition(event.GetPosition() + wxPoint(0, top_));
    moved.SetEventObject(owner_);
    moved.SetId(owner_->GetId());
    owner_->GetEventHandler()->ProcessEvent(moved);
}

}  // namespace vx::ribbon
