#pragma once

namespace vx::panes {

// The two groups of a vertical tab strip: one from the top edge, one towards the bottom edge.
enum class TabGroup { Top, Bottom };

// One button of a vertical tab strip as the layout sees it; start is set by the layout.
struct TabStripItem {
    int id = -1;
    int length = 0;
    TabGroup group = TabGroup::Top;
    bool hidden = false;
    int start = 0;
};

}  // namespace vx::panes
