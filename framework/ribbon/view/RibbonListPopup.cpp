#include "RibbonListPopup.h"

#include <algorithm>

#include "RibbonTextFormat.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kGrip = 10;

}  // namespace

RibbonListPopup::RibbonListPopup(wxWindow* parent, std::vector<std::wstring> items, int width, int maxHeight)
    : RibbonPopup(parent), items_(std::move(items)), listWidth_(width)
{
    const int rows = std::max(1, static_cast<int>(items_.size()));
    listHeight_ = std::min(rows * kRowHeight, std::max(maxHeight, kRowHeight)) + 2;
    Bind(wxEVT_MOUSEWHEEL, &RibbonListPopup::OnWheel, this);
}

void RibbonListPopup::SetSelection(int index)
{
    selected_ = index;
    firstShown_ = std::max(0, index - VisibleRows() + 1);
}

wxSize RibbonListPopup::ContentSize() { return {listWidth_, listHeight_ + FooterHeight()}; }

int RibbonListPopup::VisibleRows() const { return std::max(1, (listHeight_ - 2) / kRowHeight); }

RibbonRect RibbonListPopup::RowRect(int index) const
{
    const int row = index - firstShown_;
    if (row < 0 || row >= VisibleRows()) return {};
    return RibbonRect::FromSize(1, 1 + row * kRowHeight, listWidth_ - 2, kRowHeight);
}

int RibbonListPopup::RowAt(RibbonPoint point) const
{
    if (point.x < 0 || point.x >= listWidth_ || point.y < 1 || point.y >= listHeight_ - 1) return -1;
    const int index = firstShown_ + (point.y - 1) / kRowHeight;
    return index < static_cast<int>(items_.size()) ? index : -1;
}

RibbonRect RibbonListPopup::GripRect() const
{
    if (!resized_) return {};
    const int bottom = listHeight_ + FooterHeight();
    return {listWidth_ - kGrip, bottom - kGrip, listWidth_, bottom};
}

void RibbonListPopup::Draw(RibbonCanvas& canvas, const RibbonRect& client)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    const int last = std::min(static_cast<int>(items_.size()), firstShown_ + VisibleRows());
    for (int i = firstShown_; i < last; ++i) {
        const RibbonRect row = RowRect(i);
        const bool hot = footer_ ? i <= hot_ : i == hot_;
        RibbonColour text = vm.OnFillListBoxItem(canvas, row, hot, i == selected_);
        if (text.IsNone()) text = vm.Roles().text;
        canvas.DrawText(items_[static_cast<size_t>(i)], row.Deflated(6, 0), text,
                        kTextVCentre | kTextSingleLine | kTextEllipsis);
    }
    if (footer_) {
        const RibbonRect footer{1, listHeight_, listWidth_ - 1, listHeight_ + kRowHeight};
        canvas.DrawLine({footer.left, footer.top}, {footer.right, footer.top}, vm.Globals().darkBorder);
        canvas.DrawText(footer_(std::max(hot_ + 1, 1)), footer, vm.Roles().text,
                        kTextCentre | kTextVCentre | kTextSingleLine);
    }
    if (resized_) vm.OnDrawStatusBarSizeBox(canvas, GripRect());
}

void RibbonListPopup::OnHover(RibbonPoint point)
{
    const int row = RowAt(point);
    if (row >= 0 || !footer_) hot_ = row;
}

bool RibbonListPopup::OnChoose(RibbonPoint point)
{
    if (resizing_) {
        resizing_ = false;
        if (resized_) resized_(GetClientSize());
        return false;
    }
    const int row = RowAt(point);
    if (row < 0) return false;
    // The handler may close windows; the popup is closed first so it never outlives them.
    auto choose = choose_;
    CloseAfterChoice();
    if (choose) choose(footer_ ? row + 1 : row);
    return false;
}

void RibbonListPopup::OnDrag(RibbonPoint point)
{
    if (!resizing_) return;
    listHeight_ = std::max(point.y - FooterHeight(), kRowHeight + 2);
    SetClientSize(ContentSize());
}

void RibbonListPopup::OnWheel(wxMouseEvent& event)
{
    const int maxFirst = std::max(0, static_cast<int>(items_.size()) - VisibleRows());
    firstShown_ = std::clamp(firstShown_ + (event.GetWheelRotation() < 0 ? 3 : -3), 0, maxFirst);
    Refresh();
}

}  // namespace vx::ribbon
