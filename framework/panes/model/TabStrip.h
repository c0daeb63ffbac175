#pragma once

#include <cstddef>
#include <vector>

#include "TabStripItem.h"

namespace vx::panes {

// The buttons of a vertical tab bar in two groups, each in its own order. The top group runs
// down from the top; the bottom group ends at the bottom, read downwards in its order, and
// follows the top group directly when both do not fit.
class TabStrip {
public:
    // Index counts within the item's group; past the end appends.
    void Insert(size_t index, const TabStripItem& item);
    bool Remove(int id);
    bool SetHidden(int id, bool hidden);
    const TabStripItem* Find(int id) const;
    std::vector<TabStripItem> Group(TabGroup group) const;
    const std::vector<TabStripItem>& Items() const { return m_items; }

    void Layout(int extent);
    // The item whose span holds the offset along the strip; -1 for none.
    int HitTest(int offset) const;

private:
    std::vector<TabStripItem> m_items;
};

}  // namespace vx::panes
