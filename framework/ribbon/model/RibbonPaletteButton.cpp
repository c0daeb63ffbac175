#include "RibbonPaletteButton.h"

#include <algorithm>

#include "RibbonMetrics.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kIconGap = 2;
constexpr int kArrowColumn = 14;

}  // namespace

RibbonPaletteButton::RibbonPaletteButton(std::uint32_t id, const std::wstring& text, int smallImage, int largeImage,
                                         RibbonSize iconSize)
    : RibbonCloneable(id, text, smallImage, largeImage), images_(iconSize)
{
}

void RibbonPaletteButton::AddGroup(const std::wstring& title, const RibbonImage& strip, int iconWidth)
{
    if (images_.Count() == 0 && iconWidth != images_.CellSize().width)
        images_ = RibbonImageList({iconWidth, strip.height});
    const int first = images_.Count();
    const int added = images_.AppendStrip(strip);
    groups_.push_back({title, first, added});
}

void RibbonPaletteButton::ReplacePalette(const RibbonImageList& images, const std::vector<std::wstring>& names,
                                         const std::vector<std::uintptr_t>& data)
{
    images_ = images;
    groups_ = {{std::wstring(), 0, images.Count()}};
    names_ = names;
    data_ = data;
    if (selected_ >= images_.Count()) selected_ = -1;
    Redraw();
}

std::wstring RibbonPaletteButton::GetItemName(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < names_.size() ? names_[static_cast<size_t>(index)] : std::wstring();
}

std::uintptr_t RibbonPaletteButton::GetItemData(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < data_.size() ? data_[static_cast<size_t>(index)] : 0;
}

void RibbonPaletteButton::SelectItem(int index)
{
    selected_ = index >= 0 && index < images_.Count() ? index : -1;
    Redraw();
}

void RibbonPaletteButton::OnPickItem(int index)
{
    SelectItem(index);
    NotifyCommand();
}

void RibbonPaletteButton::CopyFrom(const RibbonElement& source)
{
    RibbonButton::CopyFrom(source);
    const auto* palette = dynamic_cast<const RibbonPaletteButton*>(&source);
    if (!palette) return;
    images_ = palette->images_;
    groups_ = palette->groups_;
    names_ = palette->names_;
    data_ = palette->data_;
    iconsInRow_ = palette->iconsInRow_;
    selected_ = palette->selected_;
    buttonLook_ = palette->buttonLook_;
}

int RibbonPaletteButton::InlineRows() const
{
    const int icon = images_.CellSize().height + kIconGap;
    return std::max(1, (metrics::kPanelContentHeight - 2 * kIconGap) / std::max(icon, 1));
}

int RibbonPaletteButton::FirstInlineItem() const
{
    // The row holding the selection stays in view.
    const int perPage = iconsInRow_ * InlineRows();
    return selected_ < perPage ? 0 : (selected_ / iconsInRow_ - InlineRows() + 1) * iconsInRow_;
}

RibbonSize RibbonPaletteButton::GetRegularSize(RibbonCanvas& canvas)
{
    if (buttonLook_) return RibbonButton::GetRegularSize(canvas);
    const RibbonSize icon = images_.CellSize();
    return {iconsInRow_ * (icon.width + kIconGap) + kIconGap + kArrowColumn, metrics::kPanelContentHeight};
}

RibbonRect RibbonPaletteButton::GetIconRect(int index) const
{
    const int slot = index - FirstInlineItem();
    if (!ShowsIcons() || slot < 0 || slot >= iconsInRow_ * InlineRows()) return {};
    const RibbonSize icon = images_.CellSize();
    const int x = GetRect().left + kIconGap + (slot % iconsInRow_) * (icon.width + kIconGap);
    const int y = GetRect().top + kIconGap + (slot / iconsInRow_) * (icon.height + kIconGap);
    return RibbonRect::FromSize(x, y, icon.width, icon.height);
}

void RibbonPaletteButton::OnDraw(RibbonCanvas& canvas)
{
    if (!ShowsIcons()) {
        RibbonButton::OnDraw(canvas);
        return;
    }
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    const RibbonRect rect = GetRect();
    canvas.FrameRect(rect, vm.Roles().frame);
    for (int i = FirstInlineItem(); i < images_.Count(); ++i) {
        const RibbonRect cell = GetIconRect(i);
        if (cell.IsEmpty()) break;
        canvas.DrawImage(*images_.Get(i), cell, !IsEnabled());
        if (i == selected_) canvas.FrameRect(cell.Deflated(-1, -1), vm.GetAccentColour());
    }
    vm.OnDrawMenuArrow(canvas, {rect.right - kArrowColumn, rect.top, rect.right, rect.bottom}, vm.Roles().text);
}

RibbonClickAction RibbonPaletteButton::OnClick(RibbonPoint point)
{
    if (!IsEnabled()) return RibbonClickAction::None;
    if (!ShowsIcons()) return RibbonButton::OnClick(point);
    for (int i = FirstInlineItem(); i < images_.Count(); ++i) {
        const RibbonRect cell = GetIconRect(i);
        if (cell.IsEmpty()) break;
        if (cell.Contains(point)) {
            OnPickItem(i);
            return RibbonClickAction::None;
        }
    }
    return RibbonClickAction::DropDown;
}

}  // namespace vx::ribbon
