#include "RibbonStatusBarWindow.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

#include "WxRibbonCanvas.h"

namespace vx::ribbon {

namespace {

RibbonPoint ToRibbon(const wxPoint& p) { return {p.x, p.y}; }

}  // namespace

RibbonStatusBarWindow::RibbonStatusBarWindow(wxWindow* parent, RibbonStatusBar& bar, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(-1, kHeight), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      bar_(bar)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(-1, kHeight));
    bar_.Host().SetObserver(this);
    Bind(wxEVT_PAINT, &RibbonStatusBarWindow::OnPaint, this);
    Bind(wxEVT_SIZE, &RibbonStatusBarWindow::OnSize, this);
    Bind(wxEVT_MOTION, &RibbonStatusBarWindow::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &RibbonStatusBarWindow::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &RibbonStatusBarWindow::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &RibbonStatusBarWindow::OnLeftUp, this);
    Bind(wxEVT_LEAVE_WINDOW, &RibbonStatusBarWindow::OnLeave, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &RibbonStatusBarWindow::OnCaptureLost, this);
    Bind(wxEVT_IDLE, &RibbonStatusBarWindow::OnIdle, this);
    RecalcLayout();
}

RibbonStatusBarWindow::~RibbonStatusBarWindow()
{
    if (!barGone_) bar_.Host().SetObserver(nullptr);
}

void RibbonStatusBarWindow::RecalcLayout()
{
    wxClientDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    bar_.RecalcLayout(canvas, {0, 0, size.x, size.y});
    std::vector<RibbonEditFields::Place> edits;
    for (size_t i = 0; i < bar_.GetCount(); ++i) RibbonEditFields::Collect(*bar_.GetElement(i), this, {}, edits);
    fields_.Sync(edits);
    Refresh();
}

void RibbonStatusBarWindow::OnRibbonInvalidate(const RibbonRect& rect)
{
    RefreshRect(WxRibbonCanvas::ToWx(rect).Intersect(GetClientRect()));
}

void RibbonStatusBarWindow::OnRibbonElementGone(RibbonElement& element)
{
    fields_.Forget(element);
    if (hot_ == &element) hot_ = nullptr;
    if (pressed_ == &element) pressed_ = nullptr;
    if (captured_ == &element) {
        captured_ = nullptr;
        if (HasCapture()) ReleaseMouse();
    }
}

void RibbonStatusBarWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    bar_.Draw(canvas, {0, 0, size.x, size.y});
}

void RibbonStatusBarWindow::OnSize(wxSizeEvent& event)
{
    RecalcLayout();
    event.Skip();
}

void RibbonStatusBarWindow::SetHot(RibbonElement* element)
{
    if (element == hot_) return;
    if (hot_) {
        hot_->SetHighlighted(false);
        hot_->Redraw();
    }
    hot_ = element;
    if (hot_) {
        hot_->SetHighlighted(true);
        hot_->Redraw();
    }
    const std::wstring tip = hot_ ? hot_->GetToolTipText() : std::wstring();
    if (tip.empty()) UnsetToolTip();
    else SetToolTip(tip);
}

void RibbonStatusBarWindow::OnMotion(wxMouseEvent& event)
{
    const RibbonPoint point = ToRibbon(event.GetPosition());
    if (captured_) {
        captured_->OnMouseDrag(point);
        return;
    }
    SetHot(bar_.HitTest(point));
}

void RibbonStatusBarWindow::OnLeftDown(wxMouseEvent& event)
{
    const RibbonPoint point = ToRibbon(event.GetPosition());
    RibbonElement* element = bar_.HitTest(point);
    if (!element) return;
    if (element->OnMouseDown(point)) {
        captured_ = element;
        CaptureMouse();
    } else if (element->IsEnabled()) {
        pressed_ = element;
        pressed_->SetPressed(true);
        pressed_->Redraw();
    }
}

void RibbonStatusBarWindow::OnLeftUp(wxMouseEvent& event)
{
    const RibbonPoint point = ToRibbon(event.GetPosition());
    if (captured_) {
        captured_ = nullptr;
        if (HasCapture()) ReleaseMouse();
        Refresh();
        return;
    }
    RibbonElement* pressed = pressed_;
    pressed_ = nullptr;
    if (!pressed) return;
    pressed->SetPressed(false);
    pressed->Redraw();
    if (bar_.HitTest(point) == pressed && pressed->OnClick(point) == RibbonClickAction::Command)
        pressed->NotifyCommand();
}

void RibbonStatusBarWindow::OnLeave(wxMouseEvent&)
{
    if (!captured_) SetHot(nullptr);
}

void RibbonStatusBarWindow::OnCaptureLost(wxMouseCaptureLostEvent&) { captured_ = nullptr; }

void RibbonStatusBarWindow::OnIdle(wxIdleEvent& event)
{
    if (bar_.UpdateCommandStates()) Refresh();
    event.Skip();
}

}  // namespace vx::ribbon
