#include "TabStrip.h"

#include <algorithm>

namespace vx::panes {

namespace {

constexpr int kEdgeGap = 1;

}  // namespace

void TabStrip::Insert(size_t index, const TabStripItem& item)
{
    // The top group's items come first, so each group is one run of the list.
    const auto tops = static_cast<size_t>(std::count_if(
        items_.begin(), items_.end(), [](const TabStripItem& i) { return i.group == TabGroup::Top; }));
    const size_t begin = item.group == TabGroup::Top ? 0 : tops;
    const size_t count = item.group == TabGroup::Top ? tops : items_.size() - tops;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(begin + std::min(index, count)), item);
}

bool TabStrip::Remove(int id)
{
    return std::erase_if(items_, [id](const TabStripItem& item) { return item.id == id; }) > 0;
}

bool TabStrip::SetHidden(int id, bool hidden)
{
    auto it = std::find_if(items_.begin(), items_.end(), [id](const TabStripItem& item) { return item.id == id; });
    if (it == items_.end()) return false;
    it->hidden = hidden;
    return true;
}

const TabStripItem* TabStrip::Find(int id) const
{
    auto it = std::find_if(items_.begin(), items_.end(), [id](const TabStripItem& item) { return item.id == id; });
    return it == items_.end() ? nullptr : &*it;
}

std::vector<TabStripItem> TabStrip::Group(TabGroup group) const
{
    std::vector<TabStripItem> found;
    std::copy_if(items_.begin(), items_.end(), std::back_inserter(found),
                 [group](const TabStripItem& item) { return item.group == group; });
    return found;
}

void TabStrip::Layout(int extent)
{
    int top = kEdgeGap;
    int bottomLength = 0;
    for (TabStripItem& item : items_) {
        if (item.hidden) continue;
        if (item.group == TabGroup::Top) {
            item.start = top;
            top += item.length;
        } else {
            bottomLength += item.length;
        }
    }
    int bottom = std::max(extent - kEdgeGap - bottomLength, top);
    for (TabStripItem& item : items_) {
        if (item.hidden || item.group != TabGroup::Bottom) continue;
        item.start = bottom;
        bottom += item.length;
    }
}

int TabStrip::HitTest(int offset) const
{
    for (const TabStripItem& item : items_)
        if (!item.hidden && offset >= item.start && offset < item.start + item.length) return item.id;
    return -1;
}

}  // namespace vx::panes
