/*
 * Turns a list of command ids into a row of cloned buttons, then lays them out, draws them and
 * updates their state. The id list is the lasting state; the clones are thrown away and made again
 * from it. User edits go through Changed, which also updates the bar's layout and tells the
 * handler, while the two list setters only rebuild.
 */
#include "RibbonQuickAccessToolbar.h"

#include <algorithm>

#include "RibbonBar.h"
#include "RibbonMetrics.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kCustomizeWidth = 14;

}  // namespace

void RibbonQuickAccessToolbar::SetDefaultCommands(const std::vector<std::uint32_t>& ids)
{
    m_defaults = ids;
    m_commands = ids;
    Rebuild();
}

void RibbonQuickAccessToolbar::SetCommands(const std::vector<std::uint32_t>& ids, bool reset)
{
    if (reset) m_commands.clear();
    // Ids already present are skipped, duplicates inside the given list included: 5, 7, 5 on an
    // empty set gives 5, 7.
    for (std::uint32_t id : ids)
        if (!Contains(id)) m_commands.push_back(id);
    Rebuild();
}

bool RibbonQuickAccessToolbar::Contains(std::uint32_t id) const
{
    return std::find(m_commands.begin(), m_commands.end(), id) != m_commands.end();
}

bool RibbonQuickAccessToolbar::AddCommand(std::uint32_t id)
{
    RibbonElement* element = m_bar.FindByID(id);
    // An id the bar does not know is refused here, whereas SetCommands keeps it in the list and
    // Rebuild passes over it.
    if (Contains(id) || !element || !element->CanBeAddedToQAT()) return false;
    m_commands.push_back(id);
    Changed();
    return true;
}

bool RibbonQuickAccessToolbar::RemoveCommand(std::uint32_t id)
{
    const auto it = std::find(m_commands.begin(), m_commands.end(), id);
    if (it == m_commands.end()) return false;
    m_commands.erase(it);
    Changed();
    return true;
}

void RibbonQuickAccessToolbar::Reset()
{
    m_commands = m_defaults;
    Changed();
}

void RibbonQuickAccessToolbar::SetOnTop(bool onTop)
{
    if (m_onTop == onTop) return;
    m_onTop = onTop;
    Changed();
}

void RibbonQuickAccessToolbar::Changed()
{
    // The copies are made before the layout is recalculated, and the handler runs last, with the
    // new set in place.
    Rebuild();
    m_bar.ForceRecalcLayout();
    if (m_changed) m_changed();
}

void RibbonQuickAccessToolbar::Rebuild()
{
    // Destroys the old copies, so element pointers taken from GetButtons must not be kept across a
    // rebuild.
    m_buttons.clear();
    for (std::uint32_t id : m_commands) {
        RibbonElement* source = m_bar.FindByID(id);
        if (!source) continue;
        std::unique_ptr<RibbonElement> copy = source->Clone();
        copy->SetQATMode(true);
        copy->SetParents(&m_bar, source->GetCategory(), nullptr, nullptr);
        m_buttons.push_back(std::move(copy));
    }
}

int RibbonQuickAccessToolbar::Layout(RibbonCanvas& canvas, int left, int top, int height)
{
    int x = left;
    for (const auto& button : m_buttons) {
        const int width = button->GetSize(canvas).width;
        const int buttonHeight = std::min(height, metrics::kRowHeight);
        // Centres the button in the row: one 22 high in a row of 30 starts 4 below the top.
        button->SetRect(RibbonRect::FromSize(x, top + (height - buttonHeight) / 2, width, buttonHeight));
        x += width;
    }
    m_customizeRect = RibbonRect::FromSize(x, top, kCustomizeWidth, height);
    m_rect = {left, top, m_customizeRect.right, top + height};
    return m_rect.Width();
}

RibbonElement* RibbonQuickAccessToolbar::HitTest(RibbonPoint point) const
{
    for (const auto& button : m_buttons)
        if (RibbonElement* hit = button->HitTest(point)) return hit;
    return nullptr;
}

void RibbonQuickAccessToolbar::Draw(RibbonCanvas& canvas)
{
    for (const auto& button : m_buttons) button->OnDraw(canvas);
    RibbonVisualManager::Default().OnDrawQatCustomizeButton(canvas, m_customizeRect);
}

bool RibbonQuickAccessToolbar::UpdateState(RibbonCommandTarget& target)
{
    bool changed = false;
    // The |= does not short-circuit, so each button updates even after an earlier one has changed.
    for (const auto& button : m_buttons) changed |= button->UpdateState(target);
    return changed;
}

}  // namespace vx::ribbon
