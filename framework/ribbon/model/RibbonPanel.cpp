/*
 * Arranges a panel's elements in columns for a level, then draws, hit-tests and collects key tips
 * from the result. Layout comes first: it stores the level and the rectangles the rest reads, an
 * empty one meaning the element is not placed. The list owns its elements; adding one gives it
 * this panel, the bar and the category as parents, and SetParents passes later changes down. One
 * button stands for a collapsed panel, and goes on doing so in the bar while LayoutDropDown has
 * the panel set out in full.
 */
#include "RibbonPanel.h"

#include <algorithm>

#include "RibbonBar.h"
#include "RibbonMetrics.h"
#include "RibbonOwnedList.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kColumnGap = 2;

}  // namespace

RibbonPanel::RibbonPanel(const std::wstring& name, std::optional<RibbonImage> icon)
    : m_name(name), m_icon(std::move(icon))
{
    m_collapsed.SetText(name);
    m_collapsed.SetMode(RibbonElementMode::Large);
}

void RibbonPanel::SetParents(RibbonBar* bar, RibbonCategory* category)
{
    m_bar = bar;
    m_category = category;
    for (auto& element : m_elements) Adopt(*element);
    m_launch.SetParents(bar, category, this, nullptr);
    m_collapsed.SetParents(bar, category, this, nullptr);
}

void RibbonPanel::Adopt(RibbonElement& element) { element.SetParents(m_bar, m_category, this, nullptr); }

RibbonElement* RibbonPanel::Add(std::unique_ptr<RibbonElement> element) { return Insert(std::move(element), -1); }

RibbonElement* RibbonPanel::Insert(std::unique_ptr<RibbonElement> element, int index)
{
    if (!element) return nullptr;
    Adopt(*element);
    return InsertOwned(m_elements, std::move(element), index);
}

// Compares only the ids of the panel's direct elements and replaces the first match, destroying
// the old element on assignment. The new element must not be null, as it is dereferenced on a
// match.
bool RibbonPanel::ReplaceByID(std::uint32_t id, std::unique_ptr<RibbonElement> element)
{
    for (auto& slot : m_elements) {
        if (slot->GetID() != id) continue;
        Adopt(*element);
        slot = std::move(element);
        return true;
    }
    return false;
}

std::unique_ptr<RibbonElement> RibbonPanel::Detach(int index)
{
    std::unique_ptr<RibbonElement> element = DetachOwned(m_elements, index);
    // The caller now owns the element, so it must not keep pointers to a panel, category or bar it
    // has left.
    if (element) element->SetParents(nullptr, nullptr, nullptr, nullptr);
    return element;
}

// Dropping the detached pointer destroys the element. Unlike Detach this leaves its parents set,
// so they can still be reached during destruction.
bool RibbonPanel::DeleteAt(int index) { return DetachOwned(m_elements, index) != nullptr; }

RibbonElement* RibbonPanel::GetElement(int index) const { return OwnedAt(m_elements, index); }

int RibbonPanel::GetIndex(const RibbonElement* element) const { return IndexOfOwned(m_elements, element); }

RibbonElement* RibbonPanel::FindByID(std::uint32_t id) const
{
    for (const auto& element : m_elements)
        if (RibbonElement* found = element->FindByID(id)) return found;
    return nullptr;
}

void RibbonPanel::CollectByID(std::uint32_t id, std::vector<RibbonElement*>& found) const
{
    for (const auto& element : m_elements) element->CollectByID(id, found);
}

void RibbonPanel::EnableLaunchButton(std::uint32_t id, const std::wstring& toolTip, const std::wstring& description)
{
    m_hasLaunch = true;
    m_launch.SetID(id);
    m_launch.SetToolTipText(toolTip.empty() ? m_name : toolTip);
    m_launch.SetDescription(description);
    m_launch.SetParents(m_bar, m_category, this, nullptr);
}

void RibbonPanel::Invoke()
{
    if (IsCollapsed()) {
        if (m_bar) m_bar->DropPanel(*this);
    } else if (m_hasLaunch) {
        m_launch.NotifyCommand();
    }
}

RibbonElementMode RibbonPanel::ModeFor(const RibbonElement& element, int level) const
{
    // The order of the tests matters: always-large elements ignore the level. The others are Large
    // at level 0 if they can be, Compact from level 2 if they can be, and Intermediate otherwise.
    if (element.IsAlwaysLarge()) return RibbonElementMode::Large;
    if (level == 0 && element.CanBeLarge()) return RibbonElementMode::Large;
    if (level >= 2 && element.CanBeCompact()) return RibbonElementMode::Compact;
    return RibbonElementMode::Intermediate;
}

// A large element gets a column to itself; others stack up to three rows, and a large one ends the
// stack before it. Small, small, large, small gives columns of 2, 1 and 1. A column is as wide as
// its widest element.
std::vector<RibbonPanel::Column> RibbonPanel::BuildColumns(RibbonCanvas& canvas, int level)
{
    std::vector<Column> columns;
    Column current;
    auto flush = [&] {
        if (!current.items.empty()) columns.push_back(std::move(current));
        // Moving from the column leaves its width behind, so it is reset or the next column would
        // start too wide.
        current = Column{};
    };
    for (const auto& element : m_elements) {
        // Cleared before the visibility test, so a hidden element does not keep the place of an
        // earlier layout; Draw and CollectKeyTipElements skip empty rectangles.
        element->SetRect({});
        if (!element->IsVisible()) continue;
        const RibbonElementMode mode = ModeFor(*element, level);
        // The mode is set before the size is asked for, so that the width belongs to this level.
        element->SetMode(mode);
        const int width = element->GetSize(canvas).width;
        if (mode == RibbonElementMode::Large) {
            flush();
            columns.push_back(Column{{element.get()}, width});
            continue;
        }
        if (current.items.size() == static_cast<size_t>(metrics::kRows)) flush();
        current.items.push_back(element.get());
        current.width = std::max(current.width, width);
    }
    flush();
    return columns;
}

void RibbonPanel::PlaceColumn(RibbonCanvas& canvas, const Column& column, int left, int top)
{
    if (column.items.size() == 1 && column.items.front()->GetMode() == RibbonElementMode::Large) {
        column.items.front()->SetRect(RibbonRect::FromSize(left, top, column.width, metrics::kPanelContentHeight));
        return;
    }
    const int used = static_cast<int>(column.items.size()) * metrics::kRowHeight;
    // Two rows use 44 of the 66 available, so a centred column starts (66 - 44) / 2 = 11 lower.
    int y = top + (m_centreVertically ? (metrics::kPanelContentHeight - used) / 2 : 0);
    for (RibbonElement* element : column.items) {
        const int width = m_justify ? column.width : element->GetSize(canvas).width;
        element->SetRect(RibbonRect::FromSize(left, y, width, metrics::kRowHeight));
        y += metrics::kRowHeight;
    }
}

int RibbonPanel::Layout(RibbonCanvas& canvas, int level, int left, int top)
{
    // A new layout ends the drop-down state, and the bar shows the panel itself again.
    m_inDropDown = false;
    m_level = std::clamp(level, 0, kCollapsedLevel);
    const int captionWidth = canvas.TextExtent(m_name).width + 2 * metrics::kPanelMargin +
                             (m_hasLaunch ? metrics::kLaunchButtonSize + kColumnGap : 0);
    const int contentTop = top + metrics::kPanelMargin;
    if (IsCollapsed()) {
        // The elements lose their places, since only the button stands in the bar.
        for (const auto& element : m_elements) element->SetRect({});
        const int width = std::max(metrics::kCollapsedPanelWidth, m_collapsed.GetRegularSize(canvas).width + 4);
        m_collapsed.SetRect(RibbonRect::FromSize(left + 2, contentTop, width - 4, metrics::kPanelContentHeight));
        m_launch.SetRect({});
        m_rect = RibbonRect::FromSize(left, top, width, metrics::kPanelHeight);
        return width;
    }
    m_collapsed.SetRect({});
    const std::vector<Column> columns = BuildColumns(canvas, m_level);
    int contentWidth = 0;
    for (const Column& column : columns) contentWidth += column.width + kColumnGap;
    // The sum has a gap after each column, so the last is taken off. Columns of 50 and 30 sum to
    // 84 and need 84 - 2 + 8 = 90; a wider caption wins, as it does for a panel without columns.
    const int width = std::max(contentWidth - kColumnGap + 2 * metrics::kPanelMargin, captionWidth);
    // Centres the columns: in the width of 90 they start at (90 - 84 + 2) / 2 = 4, just the
    // margin, and in a caption width of 110 at 14.
    int x = left + (width - contentWidth + kColumnGap) / 2;
    for (const Column& column : columns) {
        PlaceColumn(canvas, column, x, contentTop);
        x += column.width + kColumnGap;
    }
    // Must be set before GetCaptionRect is called below, which works from it.
    m_rect = RibbonRect::FromSize(left, top, width, metrics::kPanelHeight);
    if (m_hasLaunch) {
        const RibbonRect caption = GetCaptionRect();
        m_launch.SetRect({caption.right - metrics::kLaunchButtonSize - 2, caption.top + 2, caption.right - 2,
                         caption.top + 2 + metrics::kLaunchButtonSize});
    }
    return width;
}

int RibbonPanel::LayoutDropDown(RibbonCanvas& canvas)
{
    // Layout empties this rectangle and clears the drop-down flag, so the rectangle is saved first
    // and both are restored or set afterwards. The level stays 0, which makes Draw and HitTest
    // treat the panel as full, while DrawInBar and HitTestInBar go by the flag.
    const RibbonRect button = m_collapsed.GetRect();
    const int width = Layout(canvas, 0, 0, 0);
    m_collapsed.SetRect(button);
    m_inDropDown = true;
    return width;
}

void RibbonPanel::DrawInBar(RibbonCanvas& canvas)
{
    if (m_inDropDown) m_collapsed.OnDraw(canvas);
    else Draw(canvas);
}

RibbonElement* RibbonPanel::HitTestInBar(RibbonPoint point)
{
    return m_inDropDown ? m_collapsed.HitTest(point) : HitTest(point);
}

RibbonRect RibbonPanel::GetCaptionRect() const
{
    return {m_rect.left, m_rect.bottom - metrics::kPanelCaptionHeight, m_rect.right, m_rect.bottom};
}

void RibbonPanel::Draw(RibbonCanvas& canvas)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    // The panel goes first, so that the elements are drawn over it.
    vm.OnDrawPanel(canvas, *this);
    if (IsCollapsed()) {
        m_collapsed.OnDraw(canvas);
        return;
    }
    for (const auto& element : m_elements)
        if (!element->GetRect().IsEmpty()) element->OnDraw(canvas);
    if (m_hasLaunch) vm.OnDrawLaunchButton(canvas, m_launch);
}

RibbonElement* RibbonPanel::HitTest(RibbonPoint point)
{
    if (!m_rect.Contains(point)) return nullptr;
    if (IsCollapsed()) return m_collapsed.HitTest(point);
    // The launch button is tried before the elements and wins where they overlap.
    if (m_hasLaunch && m_launch.GetRect().Contains(point)) return &m_launch;
    for (const auto& element : m_elements)
        if (RibbonElement* hit = element->HitTest(point)) return hit;
    return nullptr;
}

bool RibbonPanel::UpdateState(RibbonCommandTarget& target)
{
    bool changed = false;
    // The compound assignment does not short-circuit, so each element is updated even after an
    // earlier one has changed.
    for (const auto& element : m_elements) changed |= element->UpdateState(target);
    if (m_hasLaunch) changed |= m_launch.UpdateState(target);
    return changed;
}

void RibbonPanel::CollectKeyTipElements(std::vector<RibbonElement*>& out)
{
    if (IsCollapsed()) {
        out.push_back(&m_collapsed);
        return;
    }
    for (const auto& element : m_elements) {
        // Hidden elements have no place and so get no tip. Separators are skipped too, and the
        // launch button comes last.
        if (element->GetRect().IsEmpty()) continue;
        if (element->IsTabStop()) out.push_back(element.get());
        // Grouped buttons carry key tips of their own, the group none.
        else if (!element->IsSeparator())
            for (size_t i = 0; i < element->GetChildCount(); ++i) out.push_back(element->GetChild(i));
    }
    if (m_hasLaunch) out.push_back(&m_launch);
}

}  // namespace vx::ribbon
