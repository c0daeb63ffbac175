/*
 * Puts a floaty on screen in a borderless popup and drives it from two sources. Mouse events move
 * the highlight and run commands, while a timer passes the pointer's position to the floaty, which
 * sets the transparency and may ask to be closed. An application-wide event filter watches for
 * clicks, menus and popups elsewhere; it merely marks the floaty inactive, and closing is left to
 * the timer or to a chosen command.
 */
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

RibbonFloatyWindow::RibbonFloatyWindow(wxWindow* parent, std::unique_ptr<RibbonFloaty> floaty)
    : wxPopupWindow(parent, wxBORDER_NONE), m_floaty(std::move(floaty)), m_timer(this, kFadeTimer)
{
    m_floaty->SetHeld();
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &RibbonFloatyWindow::OnPaint, this);
    Bind(wxEVT_MOTION, &RibbonFloatyWindow::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &RibbonFloatyWindow::OnLeave, this);
    Bind(wxEVT_LEFT_UP, &RibbonFloatyWindow::OnLeftUp, this);
    Bind(wxEVT_TIMER, &RibbonFloatyWindow::OnTimer, this, kFadeTimer);
}

// Covers a window destroyed without passing through Close, such as when its parent goes: the
// filter list must not keep a pointer to it.
RibbonFloatyWindow::~RibbonFloatyWindow()
{
    if (m_filtering) wxEvtHandler::RemoveFilter(this);
}

void RibbonFloatyWindow::ShowAt(const wxPoint& screenPoint)
{
    // The layout needs a canvas to measure on and gives the size, so it comes before SetSize and
    // Show.
    wxClientDC dc(this);
    WxRibbonCanvas canvas(dc);
    const RibbonSize size = m_floaty->Layout(canvas);
    SetSize(wxRect(screenPoint, wxSize(size.width, size.height)));
    m_floaty->SetActive(true);
    Show();
    // A second ShowAt must not register the same filter twice.
    if (!m_filtering) wxEvtHandler::AddFilter(this);
    m_filtering = true;
    m_timer.Start(kFadeCheckMs);
}

int RibbonFloatyWindow::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    const bool press = type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN;
    const bool menu = type == wxEVT_MENU_OPEN;
    const bool popup = type == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown() &&
                       dynamic_cast<wxPopupWindow*>(event.GetEventObject()) && event.GetEventObject() != this;
    if ((press && event.GetEventObject() != this) || menu || popup) m_floaty->SetActive(false);
    return Event_Skip;
}

void RibbonFloatyWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    RibbonVisualManager::Default().OnFillToolTip(canvas, {0, 0, size.x, size.y});
    for (const auto& element : m_floaty->GetElements()) element->OnDraw(canvas);
}

void RibbonFloatyWindow::SetHot(RibbonElement* element)
{
    if (element == m_hot) return;
    if (m_hot) m_hot->SetHighlighted(false);
    m_hot = element;
    if (m_hot) m_hot->SetHighlighted(true);
    Refresh();
}

void RibbonFloatyWindow::OnMotion(wxMouseEvent& event)
{
    SetHot(m_floaty->HitTest({event.GetX(), event.GetY()}));
}

// The window hears no motion outside itself: an element left that way would hold it opaque.
void RibbonFloatyWindow::OnLeave(wxMouseEvent&)
{
    SetHot(nullptr);
}

void RibbonFloatyWindow::OnLeftUp(wxMouseEvent& event)
{
    RibbonElement* hit = m_floaty->HitTest({event.GetX(), event.GetY()});
    if (!hit || hit->OnClick({event.GetX(), event.GetY()}) != RibbonClickAction::Command) return;
    // Closing comes first, so the popup is hidden and its highlight gone before the command runs.
    // Close puts the destruction off, so the element still exists when it is notified.
    Close();
    hit->NotifyCommand();
}

void RibbonFloatyWindow::OnTimer(wxTimerEvent&)
{
    const wxPoint cursor = wxGetMousePosition();
    const wxRect window = GetScreenRect();
    // wxRect::GetRight and GetBottom name the last pixel inside, hence the added one: x 100 and
    // width 50 give 149, and the rectangle's right edge becomes 150.
    const RibbonRect rect{window.x, window.y, window.GetRight() + 1, window.GetBottom() + 1};
    if (m_floaty->OnUpdateTransparency(rect, {cursor.x, cursor.y})) SetTransparent(m_floaty->GetAlpha());
    if (m_floaty->IsCloseRequested()) Close();
}

void RibbonFloatyWindow::Close()
{
    m_timer.Stop();
    if (m_filtering) wxEvtHandler::RemoveFilter(this);
    m_filtering = false;
    Hide();
    SetHot(nullptr);
    // Close runs inside this window's own mouse and timer handlers, so the deletion waits until
    // they have returned.
    CallAfter([this] { Destroy(); });
}

}  // namespace vx::ribbon
