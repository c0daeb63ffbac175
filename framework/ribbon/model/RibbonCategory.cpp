/*
 * Owns a tab's panels and hidden elements, and fits the panels into the width given. Layout starts
 * with every panel at level 0, its fullest, and lowers one at a time until the row fits or nothing
 * is left to lower. Hidden elements take part in lookup by id and in parent changes, but not in
 * layout, drawing, hit tests, state updates or key tips.
 */
#include "RibbonCategory.h"

#include <algorithm>

#include "RibbonMetrics.h"
#include "RibbonOwnedList.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kPanelGap = 1;

}  // namespace

RibbonCategory::RibbonCategory(const std::wstring& name, RibbonImageList smallImages, RibbonImageList largeImages)
    : m_name(name), m_smallImages(std::move(smallImages)), m_largeImages(std::move(largeImages))
{
}

// Panels and hidden elements keep their own link to the bar, so a new bar must be handed to both
// lists.
void RibbonCategory::SetBar(RibbonBar* bar)
{
    m_bar = bar;
    for (auto& panel : m_panels) panel->SetParents(bar, this);
    for (auto& element : m_hidden) element->SetParents(bar, this, nullptr, nullptr);
}

RibbonPanel* RibbonCategory::AddPanel(const std::wstring& name, std::optional<RibbonImage> icon, int index)
{
    auto panel = std::make_unique<RibbonPanel>(name, std::move(icon));
    panel->SetParents(m_bar, this);
    return InsertOwned(m_panels, std::move(panel), index);
}

bool RibbonCategory::RemovePanel(int index) { return DetachOwned(m_panels, index) != nullptr; }

RibbonPanel* RibbonCategory::GetPanel(int index) const { return OwnedAt(m_panels, index); }

int RibbonCategory::GetPanelIndex(const RibbonPanel* panel) const { return IndexOfOwned(m_panels, panel); }

RibbonElement* RibbonCategory::AddHidden(std::unique_ptr<RibbonElement> element)
{
    RibbonElement* raw = element.get();
    raw->SetParents(m_bar, this, nullptr, nullptr);
    m_hidden.push_back(std::move(element));
    return raw;
}

RibbonElement* RibbonCategory::FindByID(std::uint32_t id, bool withHidden) const
{
    for (const auto& panel : m_panels)
        if (RibbonElement* found = panel->FindByID(id)) return found;
    if (withHidden)
        for (const auto& element : m_hidden)
            if (RibbonElement* found = element->FindByID(id)) return found;
    return nullptr;
}

void RibbonCategory::CollectByID(std::uint32_t id, std::vector<RibbonElement*>& found) const
{
    for (const auto& panel : m_panels) panel->CollectByID(id, found);
    for (const auto& element : m_hidden) element->CollectByID(id, found);
}

// Measures by really laying the panels out at the origin, which leaves them misplaced until
// Layout's last pass. Panels of 100 and 60 with a gap of 1 give 1 + 101 + 61 = 163. There must be
// a level for each panel.
int RibbonCategory::WidthAt(RibbonCanvas& canvas, const std::vector<int>& levels)
{
    int width = kPanelGap;
    for (size_t i = 0; i < m_panels.size(); ++i) width += m_panels[i]->Layout(canvas, levels[i], 0, 0) + kPanelGap;
    return width;
}

// Three panels go from {0,0,0} to {0,0,1}, {0,1,1} and {1,1,1}. Without panels lowest stays at the
// collapsed level, so the answer is false and Layout's loop ends.
bool RibbonCategory::StepDown(std::vector<int>& levels) const
{
    // Of the panels at the fullest level the rightmost steps down, so every panel gives up its
    // large images before any collapses.
    int lowest = RibbonPanel::kCollapsedLevel;
    for (int level : levels) lowest = std::min(lowest, level);
    if (lowest == RibbonPanel::kCollapsedLevel) return false;
    for (size_t i = levels.size(); i-- > 0;) {
        if (levels[i] == lowest) {
            ++levels[i];
            return true;
        }
    }
    return false;
}

void RibbonCategory::Layout(RibbonCanvas& canvas, const RibbonRect& area)
{
    m_rect = area;
    std::vector<int> levels(m_panels.size(), 0);
    std::vector<int> best = levels;
    int bestWidth = WidthAt(canvas, levels);
    // A step that makes the ribbon no narrower (a collapsed button can be wider than a small
    // panel) is passed over unless later steps gain from it.
    while (bestWidth > area.Width() && StepDown(levels)) {
        const int width = WidthAt(canvas, levels);
        // For 300 of room and widths of 340, 320, 330 and 290, the 330 is skipped and 290 ends the
        // search. If nothing fits, the narrowest row found is used; on a tie the fuller levels
        // stay.
        if (width < bestWidth) {
            best = levels;
            bestWidth = width;
        }
    }
    // The trials left the panels at the levels tried last and at the origin, so they are laid out
    // once more with the best levels at their real places.
    int x = area.left + kPanelGap;
    for (size_t i = 0; i < m_panels.size(); ++i)
        x += m_panels[i]->Layout(canvas, best[i], x, area.top) + kPanelGap;
}

void RibbonCategory::Draw(RibbonCanvas& canvas)
{
    RibbonVisualManager::Default().OnDrawRibbonCategory(canvas, *this, m_rect);
    for (const auto& panel : m_panels) panel->DrawInBar(canvas);
}

RibbonElement* RibbonCategory::HitTest(RibbonPoint point)
{
    for (const auto& panel : m_panels)
        if (RibbonElement* hit = panel->HitTestInBar(point)) return hit;
    return nullptr;
}

bool RibbonCategory::UpdateState(RibbonCommandTarget& target)
{
    bool changed = false;
    // The |= calls UpdateState on every panel even after one has changed; a short-circuiting ||
    // would leave later panels stale.
    for (const auto& panel : m_panels) changed |= panel->UpdateState(target);
    return changed;
}

std::vector<RibbonElement*> RibbonCategory::GetKeyTipElements()
{
    std::vector<RibbonElement*> out;
    for (const auto& panel : m_panels) panel->CollectKeyTipElements(out);
    return out;
}

}  // namespace vx::ribbon
