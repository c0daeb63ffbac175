/*
 * Arranges tab items along a strip, the top group from the start and the bottom group against the
 * end. The items sit in one list with the top group first, an order that Insert maintains. Layout
 * assigns the start offsets that HitTest reads, so it has to run again after items are inserted,
 * removed, hidden or shown.
 */
#include "TabStrip.h"

#include <algorithm>

namespace vx::panes {

namespace {

// Free space kept before the first item and, when there is room, after the last.
constexpr int kEdgeGap = 1;

}  // namespace

// The index counts within the item's own group, hidden items included, and one past the group's
// end appends. With 2 top and 3 bottom items, a bottom item at index 1 goes to list position 3.
void TabStrip::Insert(size_t index, const TabStripItem& item)
{
    // The top group's items come first, so each group is one run of the list.
    const auto tops = static_cast<size_t>(std::count_if(
        m_items.begin(), m_items.end(), [](const TabStripItem& i) { return i.group == TabGroup::Top; }));
    const size_t begin = item.group == TabGroup::Top ? 0 : tops;
    const size_t count = item.group == TabGroup::Top ? tops : m_items.size() - tops;
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(begin + std::min(index, count)), item);
}

bool TabStrip::Remove(int id)
{
    return std::erase_if(m_items, [id](const TabStripItem& item) { return item.id == id; }) > 0;
}

bool TabStrip::SetHidden(int id, bool hidden)
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [id](const TabStripItem& item) { return item.id == id; });
    if (it == m_items.end()) return false;
    it->hidden = hidden;
    return true;
}

// The pointer leads into the list, so it must not be kept across Insert or Remove.
const TabStripItem* TabStrip::Find(int id) const
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [id](const TabStripItem& item) { return item.id == id; });
    return it == m_items.end() ? nullptr : &*it;
}

std::vector<TabStripItem> TabStrip::Group(TabGroup group) const
{
    std::vector<TabStripItem> found;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(found),
                 [group](const TabStripItem& item) { return item.group == group; });
    return found;
}

// Hidden items take no room and keep their old start.
void TabStrip::Layout(int extent)
{
    int top = kEdgeGap;
    int bottomLength = 0;
    for (TabStripItem& item : m_items) {
        if (item.hidden) continue;
        if (item.group == TabGroup::Top) {
            item.start = top;
            top += item.length;
        } else {
            bottomLength += item.length;
        }
    }
    // The bottom group never overlaps the top one. With top lengths 20 and 30 and a bottom length
    // of 25, an extent of 100 starts it at 74; an extent of 60 would give 34, so it starts at 51
    // and runs past the end.
    int bottom = std::max(extent - kEdgeGap - bottomLength, top);
    for (TabStripItem& item : m_items) {
        if (item.hidden || item.group != TabGroup::Bottom) continue;
        item.start = bottom;
        bottom += item.length;
    }
}

// An item's end is exclusive, so an offset where two items meet belongs to the second. Gaps and
// hidden items give -1.
int TabStrip::HitTest(int offset) const
{
    for (const TabStripItem& item : m_items)
        if (!item.hidden && offset >= item.start && offset < item.start + item.length) return item.id;
    return -1;
}

}  // namespace vx::panes
