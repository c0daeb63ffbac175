#include "RibbonFloatyWindow.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

#include "ribbon/model/RibbonVisualManager.h"
#include "WxRibbonCanvas.h"

namespace vx::ribbon {

namespace {

constexpr int kFadeCheckMs = 50;
constexpr int kFadeTimer = 1;

}  // namespace

RibbonFloatyWindow::RibbonFloatyWindow(wxWindow* parent, RibbonFloaty& floaty)
    : wxPopupWindow(parent, wxBORDER_NONE), m_floaty(floaty), m_timer(this, kFadeTimer)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &RibbonFloatyWindow::OnPaint, this);
    Bind(wxEVT_MOTION, &RibbonFloatyWindow::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &RibbonFloatyWindow::OnLeftUp, this);
    Bind(wxEVT_TIMER, &RibbonFloatyWindow::OnTimer, this, kFadeTimer);
}

RibbonFloatyWindow::~RibbonFloatyWindow() { m_floaty.SetActive(false); }

void RibbonFloatyWindow::ShowAt(const wxPoint& screenPoint)
{
    wxClientDC dc(this);
    WxRibbonCanvas canvas(dc);
    const RibbonSize size = m_floaty.Layout(canvas);
    SetSize(wxRect(screenPoint, wxSize(size.width, size.height)));
    m_floaty.SetActive(true);
    Show();
    m_timer.Start(kFadeCheckMs);
}

void RibbonFloatyWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    RibbonVisualManager::Default().OnFillToolTip(canvas, {0, 0, size.x, size.y});
    for (const auto& element : m_floaty.GetElements()) element->OnDraw(canvas);
}

void RibbonFloatyWindow::OnMotion(wxMouseEvent& event)
{
    RibbonElement* hit = m_floaty.HitTest({event.GetX(), event.GetY()});
    if (hit == m_hot) return;
    if (m_hot) m_hot->SetHighlighted(false);
    m_hot = hit;
    if (m_hot) m_hot->SetHighlighted(true);
    Refresh();
}

void RibbonFloatyWindow::OnLeftUp(wxMouseEvent& event)
{
    RibbonElement* hit = m_floaty.HitTest({event.GetX(), event.GetY()});
    if (!hit || hit->OnClick({event.GetX(), event.GetY()}) != RibbonClickAction::Command) return;
    Close();
    hit->NotifyCommand();
}

void RibbonFloatyWindow::OnTimer(wxTimerEvent&)
{
    const wxPoint cursor = wxGetMousePosition();
    const wxRect window = GetScreenRect();
    const RibbonRect rect{window.x, window.y, window.GetRight() + 1, window.GetBottom() + 1};
    if (m_floaty.OnUpdateTransparency(rect, {cursor.x, cursor.y})) SetTransparent(m_floaty.GetAlpha());
    if (m_floaty.IsCloseRequested()) Close();
}

void RibbonFloatyWindow::Close()
{
    m_timer.Stop();
    Hide();
    if (m_hot) m_hot->SetHighlighted(false);
    m_hot = nullptr;
    CallAfter([this] { Destroy(); });
}

}  // namespace vx::ribbon
