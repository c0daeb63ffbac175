#pragma once

namespace vx::panes {

// What a side rule asks the windows to do: hide one pane, show another (-1: nothing).
struct PaneSwitch {
    int hidden = -1;
    int shown = -1;
};

}  // namespace vx::panes
