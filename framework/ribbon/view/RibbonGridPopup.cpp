#include "RibbonGridPopup.h"

#include <algorithm>

#include "RibbonTextFormat.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

RibbonGridPopup::RibbonGridPopup(wxWindow* parent, std::vector<Cell> cells, int columns, wxSize cellSize)
    : RibbonPopup(parent), cells_(std::move(cells)), columns_(std::max(columns, 1)), cell_(cellSize)
{
    Bind(wxEVT_RIGHT_UP, &RibbonGridPopup::OnRightUp, this);
}

void RibbonGridPopup::OnRightUp(wxMouseEvent& event)
{
    const int choice = ChoiceAt({event.GetX(), event.GetY()});
    if (choice >= 0 && context_) context_(choice, ClientToScreen(event.GetPosition()));
}

int RibbonGridPopup::Rows() const { return (static_cast<int>(cells_.size()) + columns_ - 1) / columns_; }

wxSize RibbonGridPopup::ContentSize()
{
    const int width = columns_ * (cell_.x + kGap) + kGap;
    const int bottom = bottom_.label.empty() ? 0 : kButtonHeight;
    return {std::max(width, 120), TopHeight() + Rows() * (cell_.y + kGap) + kGap + bottom};
}

RibbonRect RibbonGridPopup::TopRect() const
{
    return top_.label.empty() ? RibbonRect{} : RibbonRect::FromSize(kGap, 1, columns_ * (cell_.x + kGap) - kGap, kButtonHeight - 2);
}

RibbonRect RibbonGridPopup::BottomRect() const
{
    if (bottom_.label.empty()) return {};
    const int top = TopHeight() + Rows() * (cell_.y + kGap) + kGap;
    return RibbonRect::FromSize(kGap, top + 1, columns_ * (cell_.x + kGap) - kGap, kButtonHeight - 2);
}

RibbonRect RibbonGridPopup::CellRect(int index) const
{
    if (index < 0 || index >= static_cast<int>(cells_.size())) return {};
    const int x = kGap + (index % columns_) * (cell_.x + kGap);
    const int y = TopHeight() + kGap + (index / columns_) * (cell_.y + kGap);
    return RibbonRect::FromSize(x, y, cell_.x, cell_.y);
}

int RibbonGridPopup::ChoiceAt(RibbonPoint point) const
{
    if (TopRect().Contains(point)) return kAutomatic;
    if (BottomRect().Contains(point)) return kOther;
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i)
        if (CellRect(i).Contains(point)) return i;
    return kNothing;
}

void RibbonGridPopup::DrawExtra(RibbonCanvas& canvas, const Extra& extra, const RibbonRect& rect, bool hot)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    if (hot) canvas.FillRect(rect, vm.Roles().highlightFill);
    RibbonRect text = rect;
    if (!extra.swatch.IsNone()) {
        const RibbonRect swatch = RibbonRect::FromSize(rect.left + 4, rect.top + 4, rect.Height() - 8, rect.Height() - 8);
        canvas.FillRect(swatch, extra.swatch);
        canvas.FrameRect(swatch, vm.Globals().darkBorder);
        text.left = swatch.right + 6;
    }
    canvas.DrawText(extra.label, text, vm.Roles().text,
                    (extra.swatch.IsNone() ? kTextCentre : kTextLeft) | kTextVCentre | kTextSingleLine);
}

void RibbonGridPopup::Draw(RibbonCanvas& canvas, const RibbonRect& client)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    if (!top_.label.empty()) DrawExtra(canvas, top_, TopRect(), hot_ == kAutomatic);
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        const RibbonRect r = CellRect(i);
        const Cell& cell = cells_[static_cast<size_t>(i)];
        if (cell.image) canvas.DrawImage(*cell.image, r, false);
        else canvas.FillRect(r, cell.colour);
        canvas.FrameRect(r, vm.Globals().darkBorder);
        if (i == selected_ || i == hot_) canvas.FrameRect(r.Deflated(-2, -2), vm.GetAccentColour());
    }
    if (!bottom_.label.empty()) DrawExtra(canvas, bottom_, BottomRect(), hot_ == kOther);
}

bool RibbonGridPopup::OnChoose(RibbonPoint point)
{
    const int choice = ChoiceAt(point);
    if (choice == kNothing) return false;
    auto choose = choose_;
    CloseAfterChoice();
    if (choose) choose(choice);
    return false;
}

}  // namespace vx::ribbon
