#include "RibbonFloatyWindow.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

#include "RibbonVisualManager.h"
#include "WxRibbonCanvas.h"

namespace vx::ribbon {

namespace {

constexpr int kFadeCheckMs = 50;
constexpr int kFadeTimer = 1;

}  // namespace

RibbonFloatyWindow::RibbonFloatyWindow(wxWindow* parent, RibbonFloaty& floaty)
    : wxPopupWindow(parent, wxBORDER_NONE), floaty_(floaty), timer_(this, kFadeTimer)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &RibbonFloatyWindow::OnPaint, this);
    Bind(wxEVT_MOTION, &RibbonFloatyWindow::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &RibbonFloatyWindow::OnLeftUp, this);
    Bind(wxEVT_TIMER, &RibbonFloatyWindow::OnTimer, this, kFadeTimer);
}

RibbonFloatyWindow::~RibbonFloatyWindow() { floaty_.SetActive(false); }

void RibbonFloatyWindow::ShowAt(const wxPoint& screenPoint)
{
    wxClientDC dc(this);
    WxRibbonCanvas canvas(dc);
    const RibbonSize size = floaty_.Layout(canvas);
    SetSize(wxRect(screenPoint, wxSize(size.width, size.height)));
    floaty_.SetActive(true);
    Show();
    timer_.Start(kFadeCheckMs);
}

void RibbonFloatyWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    RibbonVisualManager::Default().OnFillToolTip(canvas, {0, 0, size.x, size.y});
    for (const auto& element : floaty_.GetElements()) element->OnDraw(canvas);
}

void RibbonFloatyWindow::OnMotion(wxMouseEvent& event)
{
    RibbonElement* hit = floaty_.HitTest({event.GetX(), event.GetY()});
    if (hit == hot_) return;
    if (hot_) hot_->SetHighlighted(false);
    hot_ = hit;
    if (hot_) hot_->SetHighlighted(true);
    Refresh();
}

void RibbonFloatyWindow::OnLeftUp(wxMouseEvent& event)
{
    RibbonElement* hit = floaty_.HitTest({event.GetX(), event.GetY()});
    if (!hit || hit->OnClick({event.GetX(), event.GetY()}) != RibbonClickAction::Command) return;
    Close();
    hit->NotifyCommand();
}

void RibbonFloatyWindow::OnTimer(wxTimerEvent&)
{
    const wxPoint cursor = wxGetMousePosition();
    const wxRect window = GetScreenRect();
    const RibbonRect rect{window.x, window.y, window.GetRight() + 1, window.GetBottom() + 1};
    if (floaty_.OnUpdateTransparency(rect, {cursor.x, cursor.y})) SetTransparent(floaty_.GetAlpha());
    if (floaty_.IsCloseRequested()) Close();
}

void RibbonFloatyWindow::Close()
{
    timer_.Stop();
    Hide();
    if (hot_) hot_->SetHighlighted(false);
    hot_ = nullptr;
    CallAfter([this] { Destroy(); });
}

}  // namespace vx::ribbon
