#include "RibbonPanelPopup.h"

#include <wx/dcclient.h>

#include "WxRibbonCanvas.h"

namespace vx::ribbon {

RibbonPanelPopup::RibbonPanelPopup(wxWindow* parent, RibbonPanel& panel) : RibbonPopup(parent), panel_(panel) {}

wxSize RibbonPanelPopup::ContentSize()
{
    wxClientDC dc(this);
    WxRibbonCanvas canvas(dc);
    const int width = panel_.LayoutDropDown(canvas);
    return {width, panel_.GetRect().Height()};
}

void RibbonPanelPopup::Draw(RibbonCanvas& canvas, const RibbonRect& client) { panel_.Draw(canvas); }

void RibbonPanelPopup::OnHover(RibbonPoint point)
{
    RibbonElement* hit = panel_.HitTest(point);
    if (hit == hot_) return;
    if (hot_) hot_->SetHighlighted(false);
    hot_ = hit;
    if (hot_) hot_->SetHighlighted(true);
    if (hover_) hover_(hot_, hot_ ? ScreenRectOf(*hot_) : wxRect());
}

wxRect RibbonPanelPopup::ScreenRectOf(const RibbonElement& element) const
{
    const RibbonRect r = element.GetRect();
    return {ClientToScreen(wxPoint(r.left, r.top)), wxSize(r.Width(), r.Height())};
}

void RibbonPanelPopup::OnPress(RibbonPoint point)
{
    RibbonElement* hit = panel_.HitTest(point);
    captured_ = hit && hit->OnMouseDown(point) ? hit : nullptr;
}

void RibbonPanelPopup::OnDrag(RibbonPoint point)
{
    if (captured_) captured_->OnMouseDrag(point);
}

bool RibbonPanelPopup::OnChoose(RibbonPoint point)
{
    if (captured_) {
        captured_ = nullptr;
        return false;
    }
    RibbonElement* hit = panel_.HitTest(point);
    if (!hit) return false;
    hit->SetHighlighted(false);
    const wxRect screen = ScreenRectOf(*hit);
    const RibbonClickAction action = hit->OnClick(point);
    auto click = click_;
    CloseAfterChoice();
    if (click) click(*hit, action, screen);
    return false;
}

}  // namespace vx::ribbon
