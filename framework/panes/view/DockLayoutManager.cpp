/*
 * Zeroes the stored size of each dock on one side, whatever its layer or row.
 */
#include "DockLayoutManager.h"

namespace vx::panes {

void DockLayoutManager::ForgetDockSize(int direction)
{
    for (size_t i = 0; i < m_docks.GetCount(); ++i)
        if (m_docks[i].dock_direction == direction) m_docks[i].size = 0;
}

}  // namespace vx::panes
