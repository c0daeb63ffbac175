/*
 * Shows a block of selectable icons inside a panel. The groups share one image list, and an icon's
 * index there also finds its name and data and serves as the selection. The first visible icon
 * follows from the selection; drawing and clicks both walk from it until GetIconRect answers an
 * empty cell, so they agree on what is in view. When no icons are shown, both fall back to the
 * plain button.
 */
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
    : RibbonCloneable(id, text, smallImage, largeImage), m_images(iconSize)
{
}

void RibbonPaletteButton::AddGroup(const std::wstring& title, const RibbonImage& strip, int iconWidth)
{
    // Only an empty list takes a new cell size, so the first group sets it and later strips are
    // appended to the cells already chosen.
    if (m_images.Count() == 0 && iconWidth != m_images.CellSize().width)
        m_images = RibbonImageList({iconWidth, strip.height});
    // The count before appending is where the group starts: strips that add 10 and then 6 icons
    // give first 0, count 10 and first 10, count 6.
    const int first = m_images.Count();
    const int added = m_images.AppendStrip(strip);
    m_groups.push_back({title, first, added});
}

void RibbonPaletteButton::ReplacePalette(const RibbonImageList& images, const std::vector<std::wstring>& names,
                                         const std::vector<std::uintptr_t>& data)
{
    m_images = images;
    m_groups = {{std::wstring(), 0, images.Count()}};
    m_names = names;
    m_data = data;
    // The selection is kept by index, not by icon: 3 stays 3 among five new icons, while 8 is out
    // of range and becomes -1, no selection.
    if (m_selected >= m_images.Count()) m_selected = -1;
    Redraw();
}

std::wstring RibbonPaletteButton::GetItemName(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_names.size() ? m_names[static_cast<size_t>(index)] : std::wstring();
}

std::uintptr_t RibbonPaletteButton::GetItemData(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_data.size() ? m_data[static_cast<size_t>(index)] : 0;
}

void RibbonPaletteButton::SelectItem(int index)
{
    // An index out of range clears the selection.
    m_selected = index >= 0 && index < m_images.Count() ? index : -1;
    Redraw();
}

void RibbonPaletteButton::OnPickItem(int index)
{
    // Selecting comes before the command, so a handler that asks for the selected item gets the
    // new one.
    SelectItem(index);
    NotifyCommand();
}

void RibbonPaletteButton::CopyFrom(const RibbonElement& source)
{
    RibbonButton::CopyFrom(source);
    const auto* palette = dynamic_cast<const RibbonPaletteButton*>(&source);
    // A source of another type passes on only the button part.
    if (!palette) return;
    m_images = palette->m_images;
    m_groups = palette->m_groups;
    m_names = palette->m_names;
    m_data = palette->m_data;
    m_iconsInRow = palette->m_iconsInRow;
    m_selected = palette->m_selected;
    m_buttonLook = palette->m_buttonLook;
}

int RibbonPaletteButton::InlineRows() const
{
    const int icon = m_images.CellSize().height + kIconGap;
    // Icons 16 high step by 18, and (66 - 4) / 18 gives 3 rows; 32 high gives 62 / 34 = 1. The
    // inner max prevents division by zero, the outer one keeps a row for icons taller than the
    // panel.
    return std::max(1, (metrics::kPanelContentHeight - 2 * kIconGap) / std::max(icon, 1));
}

int RibbonPaletteButton::FirstInlineItem() const
{
    // The row holding the selection stays in view.
    const int perPage = m_iconsInRow * InlineRows();
    // Puts the selected row last in view. With 4 icons a row and 3 rows, selection 13 is in row 3,
    // so the view starts at (3 - 3 + 1) * 4 = 4. No selection, -1, starts at 0.
    return m_selected < perPage ? 0 : (m_selected / m_iconsInRow - InlineRows() + 1) * m_iconsInRow;
}

RibbonSize RibbonPaletteButton::GetRegularSize(RibbonCanvas& canvas)
{
    if (m_buttonLook) return RibbonButton::GetRegularSize(canvas);
    const RibbonSize icon = m_images.CellSize();
    // Four icons 32 wide need 4 * 34 + 2 + 14 = 152: a gap after each icon, one before the first,
    // and the arrow column.
    return {m_iconsInRow * (icon.width + kIconGap) + kIconGap + kArrowColumn, metrics::kPanelContentHeight};
}

RibbonRect RibbonPaletteButton::GetIconRect(int index) const
{
    const int slot = index - FirstInlineItem();
    // The empty rectangle for an icon out of view is what ends the loops in OnDraw and OnClick.
    if (!ShowsIcons() || slot < 0 || slot >= m_iconsInRow * InlineRows()) return {};
    const RibbonSize icon = m_images.CellSize();
    const int x = GetRect().left + kIconGap + (slot % m_iconsInRow) * (icon.width + kIconGap);
    const int y = GetRect().top + kIconGap + (slot / m_iconsInRow) * (icon.height + kIconGap);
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
    for (int i = FirstInlineItem(); i < m_images.Count(); ++i) {
        const RibbonRect cell = GetIconRect(i);
        if (cell.IsEmpty()) break;
        canvas.DrawImage(*m_images.Get(i), cell, !IsEnabled());
        // Negative deflation grows the frame by one, into the gap around the icon.
        if (i == m_selected) canvas.FrameRect(cell.Deflated(-1, -1), vm.GetAccentColour());
    }
    vm.OnDrawMenuArrow(canvas, {rect.right - kArrowColumn, rect.top, rect.right, rect.bottom}, vm.Roles().text);
}

RibbonClickAction RibbonPaletteButton::OnClick(RibbonPoint point)
{
    if (!IsEnabled()) return RibbonClickAction::None;
    if (!ShowsIcons()) return RibbonButton::OnClick(point);
    for (int i = FirstInlineItem(); i < m_images.Count(); ++i) {
        const RibbonRect cell = GetIconRect(i);
        if (cell.IsEmpty()) break;
        if (cell.Contains(point)) {
            OnPickItem(i);
            return RibbonClickAction::None;
        }
    }
    // A click that meets no icon, as in the arrow column or a gap, opens the full gallery.
    return RibbonClickAction::DropDown;
}

}  // namespace vx::ribbon
