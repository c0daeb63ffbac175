#pragma once

#include <cstddef>
#include <vector>

#include "PaneSwitch.h"

namespace vx::panes {

// The rules of one frame edge: its panes in order, at most one of them shown (the current
// pane), every pane shown in the one place the side has.
class DockingSide {
public:
    // Goes after panes of equal order; answers the pane's index on the side.
    size_t Add(int id, int order);
    // A removed current pane leaves the side with none shown.
    bool Remove(int id);
    bool Contains(int id) const;
    // The side's pane ids in order.
    std::vector<int> Ids() const;
    size_t IndexOf(int id) const;
    int GetCurrent() const { return m_current; }

    PaneSwitch Show(int id);
    PaneSwitch Hide(int id);
    // Hides the current pane, shows any other.
    PaneSwitch Toggle(int id);

private:
    struct Pane {
        int id;
        int order;
    };

    std::vector<Pane> m_panes;
    int m_current = -1;
};

}  // namespace vx::panes
