#include "DockingSide.h"

#include <algorithm>

namespace vx::panes {

size_t DockingSide::Add(int id, int order)
{
    auto at = std::find_if(panes_.begin(), panes_.end(), [order](const Pane& pane) { return pane.order > order; });
    const auto inserted = panes_.insert(at, {id, order});
    return static_cast<size_t>(inserted - panes_.begin());
}

bool DockingSide::Remove(int id)
{
    auto it = std::find_if(panes_.begin(), panes_.end(), [id](const Pane& pane) { return pane.id == id; });
    if (it == panes_.end()) return false;
    panes_.erase(it);
    if (current_ == id) current_ = -1;
    return true;
}

bool DockingSide::Contains(int id) const { return IndexOf(id) < panes_.size(); }

std::vector<int> DockingSide::Ids() const
{
    std::vector<int> ids;
    for (const Pane& pane : panes_) ids.push_back(pane.id);
    return ids;
}

size_t DockingSide::IndexOf(int id) const
{
    auto it = std::find_if(panes_.begin(), panes_.end(), [id](const Pane& pane) { return pane.id == id; });
    return static_cast<size_t>(it - panes_.begin());
}

PaneSwitch DockingSide::Show(int id)
{
    if (!Contains(id)) return {};
    const int previous = current_ == id ? -1 : current_;
    current_ = id;
    return {previous, id};
}

PaneSwitch DockingSide::Hide(int id)
{
    if (!Contains(id) || current_ != id) return {};
    current_ = -1;
    return {id, -1};
}

PaneSwitch DockingSide::Toggle(int id) { return id == current_ ? Hide(id) : Show(id); }

}  // namespace vx::panes
