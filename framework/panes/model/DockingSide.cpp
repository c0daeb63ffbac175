/*
 * Keeps one side's panes sorted by order and tracks which one is current, with -1 for none. Show,
 * Hide and Toggle update that state at once and return the switch that the windows have yet to
 * carry out; an empty switch means nothing changed.
 */
#include "DockingSide.h"

#include <algorithm>

namespace vx::panes {

size_t DockingSide::Add(int id, int order)
{
    // Inserting before the first greater order keeps equal orders in the sequence they were added:
    // 20 added to 10, 20, 20, 30 lands at index 3.
    auto at = std::find_if(m_panes.begin(), m_panes.end(), [order](const Pane& pane) { return pane.order > order; });
    const auto inserted = m_panes.insert(at, {id, order});
    return static_cast<size_t>(inserted - m_panes.begin());
}

bool DockingSide::Remove(int id)
{
    auto it = std::find_if(m_panes.begin(), m_panes.end(), [id](const Pane& pane) { return pane.id == id; });
    if (it == m_panes.end()) return false;
    m_panes.erase(it);
    // No switch is returned here, so the caller deals with the removed pane's window.
    if (m_current == id) m_current = -1;
    return true;
}

bool DockingSide::Contains(int id) const { return IndexOf(id) < m_panes.size(); }

std::vector<int> DockingSide::Ids() const
{
    std::vector<int> ids;
    for (const Pane& pane : m_panes) ids.push_back(pane.id);
    return ids;
}

// An unknown id gives the number of panes, which Contains relies on.
size_t DockingSide::IndexOf(int id) const
{
    auto it = std::find_if(m_panes.begin(), m_panes.end(), [id](const Pane& pane) { return pane.id == id; });
    return static_cast<size_t>(it - m_panes.begin());
}

PaneSwitch DockingSide::Show(int id)
{
    if (!Contains(id)) return {};
    // With 3 current, Show(5) returns {3, 5}; a second Show(5) returns {-1, 5}, so the pane is not
    // asked to hide itself.
    const int previous = m_current == id ? -1 : m_current;
    m_current = id;
    return {previous, id};
}

PaneSwitch DockingSide::Hide(int id)
{
    if (!Contains(id) || m_current != id) return {};
    m_current = -1;
    return {id, -1};
}

PaneSwitch DockingSide::Toggle(int id) { return id == m_current ? Hide(id) : Show(id); }

}  // namespace vx::panes
