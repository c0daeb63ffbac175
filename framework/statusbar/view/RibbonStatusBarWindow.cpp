/*
 * Connects a RibbonStatusBar model to a wxWidgets window. Mouse events are hit-tested against the
 * bar, and the elements found are remembered in raw pointers that OnRibbonElementGone clears when
 * an element goes. A press either captures the mouse, after which moves go to the element as
 * drags, or marks the element pressed, and a release over the same element clicks it. RecalcLayout
 * places the elements first and then the text fields over the edits. Command states are polled on
 * idle and before painting.
 */
#include "RibbonStatusBarWindow.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

#include "ribbon/view/PaintRegion.h"
#include "ribbon/model/RibbonSlider.h"
#include "ribbon/view/WxRibbonCanvas.h"

namespace vx::ribbon {

namespace {

RibbonPoint ToRibbon(const wxPoint& p) { return {p.x, p.y}; }

}  // namespace

RibbonStatusBarWindow::RibbonStatusBarWindow(wxWindow* parent, RibbonStatusBar& bar, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(-1, kHeight), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_bar(bar)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style; it also stops the system from erasing
    // the background first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The base class asked before this class's answer to AcceptsFocus() was in place.
    SetCanFocus(false);
    SetMinSize(wxSize(-1, kHeight));
    m_bar.Host().SetObserver(this);
    Bind(wxEVT_PAINT, &RibbonStatusBarWindow::OnPaint, this);
    Bind(wxEVT_SIZE, &RibbonStatusBarWindow::OnSize, this);
    Bind(wxEVT_MOTION, &RibbonStatusBarWindow::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &RibbonStatusBarWindow::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &RibbonStatusBarWindow::OnLeftDoubleClick, this);
    Bind(wxEVT_LEFT_UP, &RibbonStatusBarWindow::OnLeftUp, this);
    Bind(wxEVT_LEAVE_WINDOW, &RibbonStatusBarWindow::OnLeave, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &RibbonStatusBarWindow::OnCaptureLost, this);
    Bind(wxEVT_IDLE, &RibbonStatusBarWindow::OnIdle, this);
    RecalcLayout();
}

// The window does not own the bar. If the bar goes first, OnRibbonBarGone sets m_barGone and the
// dangling reference must not be used here.
RibbonStatusBarWindow::~RibbonStatusBarWindow()
{
    if (!m_barGone) m_bar.Host().SetObserver(nullptr);
}

void RibbonStatusBarWindow::RecalcLayout()
{
    // Layout runs outside paint events, where a wxPaintDC may not be made, so the bar gets a
    // canvas on a client DC.
    wxClientDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    m_bar.RecalcLayout(canvas, {0, 0, size.x, size.y});
    std::vector<RibbonEditFields::Place> edits;
    // Has to follow the bar's layout, since the fields are placed by the rectangles it has just
    // set.
    for (size_t i = 0; i < m_bar.GetCount(); ++i) RibbonEditFields::Collect(*m_bar.GetElement(i), this, {}, edits);
    m_fields.Sync(edits);
    Refresh();
}

void RibbonStatusBarWindow::OnRibbonInvalidate(const RibbonRect& rect)
{
    RefreshRect(WxRibbonCanvas::ToWx(rect).Intersect(GetClientRect()));
}

// The element is compared by address and not called, as it is already going. The mouse must be
// released here: once m_captured is null, OnLeftUp takes the path for plain presses and would
// leave the capture in place.
void RibbonStatusBarWindow::OnRibbonElementGone(RibbonElement& element)
{
    m_fields.Forget(element);
    if (m_hot == &element) m_hot = nullptr;
    if (m_pressed == &element) m_pressed = nullptr;
    if (m_lastDown == &element) m_lastDown = nullptr;
    if (m_captured == &element) {
        m_captured = nullptr;
        if (HasCapture()) ReleaseMouse();
    }
}

// The states are updated first, whatever region is being painted. Drawing is clipped to that
// region, so when it is just a part of the window, a change elsewhere needs the extra Refresh to
// become visible.
void RibbonStatusBarWindow::OnPaint(wxPaintEvent&)
{
    // A window's first paint comes before the first idle time: draw the states as they are now.
    if (FollowCommandStates() && !PaintsWholeWindow(*this)) Refresh();
    wxAutoBufferedPaintDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    m_bar.Draw(canvas, {0, 0, size.x, size.y});
}

void RibbonStatusBarWindow::OnSize(wxSizeEvent& event)
{
    RecalcLayout();
    event.Skip();
}

// Moves the highlight from the old element to the new one. An unchanged element returns at once,
// which spares a redraw on each mouse move. A slider that is left also drops its hot part, because
// SetHotPart reaches the current hot element alone.
void RibbonStatusBarWindow::SetHot(RibbonElement* element)
{
    if (element == m_hot) return;
    if (m_hot) {
        if (auto* slider = dynamic_cast<RibbonSlider*>(m_hot)) slider->SetHotPart(kSliderNone);
        m_hot->SetHighlighted(false);
        m_hot->Redraw();
    }
    m_hot = element;
    if (m_hot) {
        m_hot->SetHighlighted(true);
        m_hot->Redraw();
    }
}

void RibbonStatusBarWindow::SetHotPart(RibbonPoint point)
{
    auto* slider = dynamic_cast<RibbonSlider*>(m_hot);
    if (!slider) return;
    const int part = slider->PartAt(point);
    if (part == slider->GetHotPart()) return;
    slider->SetHotPart(part);
    slider->Redraw();
}

void RibbonStatusBarWindow::ShowToolTip()
{
    const std::wstring tip = m_hot ? m_hot->GetToolTipText() : std::wstring();
    // Called on mouse moves, so the tip is set again just when its text differs from the one in
    // place.
    if (tip.empty()) UnsetToolTip();
    else if (GetToolTipText().ToStdWstring() != tip) SetToolTip(tip);
}

void RibbonStatusBarWindow::OnMotion(wxMouseEvent& event)
{
    const RibbonPoint point = ToRibbon(event.GetPosition());
    // During a drag the hot element and the tip stay as they are, even when the pointer crosses
    // other elements.
    if (m_captured) {
        m_captured->OnMouseDrag(point);
        return;
    }
    SetHot(m_bar.HitTest(point));
    SetHotPart(point);
    ShowToolTip();
}

void RibbonStatusBarWindow::OnLeftDown(wxMouseEvent& event)
{
    const RibbonPoint point = ToRibbon(event.GetPosition());
    RibbonElement* element = m_bar.HitTest(point);
    // Stored even when null, so that a double click after a press on empty space counts as a first
    // press.
    m_lastDown = element;
    if (!element) return;
    // OnMouseDown is asked before the enabled state is checked; true means that the element wants
    // the drag. Otherwise an enabled element waits for the release.
    if (element->OnMouseDown(point)) {
        m_captured = element;
        CaptureMouse();
    } else if (element->IsEnabled()) {
        m_pressed = element;
        m_pressed->SetPressed(true);
        m_pressed->Redraw();
    }
}

// The second of two quick presses arrives as a double click instead of a left-down. Clicking A and
// then B quickly presses B, as m_lastDown is still A. Clicking A twice ignores the second press
// unless A takes it, and the release that follows finds m_pressed null.
void RibbonStatusBarWindow::OnLeftDoubleClick(wxMouseEvent& event)
{
    // A double click begun on another element is a first press here.
    const RibbonElement* element = m_bar.HitTest(ToRibbon(event.GetPosition()));
    if (element && (element->TakesDoubleClickAsPress() || element != m_lastDown)) OnLeftDown(event);
}

void RibbonStatusBarWindow::OnLeftUp(wxMouseEvent& event)
{
    const RibbonPoint point = ToRibbon(event.GetPosition());
    if (m_captured) {
        // The end of a drag is no click: no command is sent from here, and the whole bar is
        // redrawn.
        m_captured = nullptr;
        if (HasCapture()) ReleaseMouse();
        Refresh();
        return;
    }
    // The member is cleared before the click runs, so code reached from the command finds no press
    // pending.
    RibbonElement* pressed = m_pressed;
    m_pressed = nullptr;
    if (!pressed) return;
    pressed->SetPressed(false);
    pressed->Redraw();
    // Releasing over another element cancels the press. The command is sent just when OnClick asks
    // for it, and comes last because it may change the bar.
    if (m_bar.HitTest(point) == pressed && pressed->OnClick(point) == RibbonClickAction::Command)
        pressed->NotifyCommand();
}

void RibbonStatusBarWindow::OnLeave(wxMouseEvent&)
{
    if (m_captured) return;
    SetHot(nullptr);
    ShowToolTip();
}

// wxWidgets requires a window that captures the mouse to handle this event. The capture is already
// gone, so ReleaseMouse must not be called.
void RibbonStatusBarWindow::OnCaptureLost(wxMouseCaptureLostEvent&) { m_captured = nullptr; }

void RibbonStatusBarWindow::OnIdle(wxIdleEvent& event)
{
    // Refreshing without a change would repaint the bar at each idle time.
    if (FollowCommandStates()) Refresh();
    event.Skip();
}

bool RibbonStatusBarWindow::FollowCommandStates()
{
    if (!m_bar.UpdateCommandStates()) return false;
    // An edit enabled since the last layout takes typing at once.
    m_fields.FollowEnabledStates();
    return true;
}

}  // namespace vx::ribbon
