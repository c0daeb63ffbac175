#include "DockLayoutManager.h"

#include <wx/dcclient.h>

namespace vx::panes {

DockLayoutManager::DockLayoutManager()
{
    Bind(wxEVT_PAINT, &DockLayoutManager::OnPaint, this);
}

void DockLayoutManager::ForgetDockSize(int direction)
{
    for (size_t i = 0; i < m_docks.GetCount(); ++i)
        if (m_docks[i].dock_direction == direction) m_docks[i].size = 0;
}

// A pane's window that draws (a scrolled page, its scroll bars) has the toolkit paint the managed
// window under it too; the sashes, captions and borders it would draw again are not in sight.
void DockLayoutManager::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(m_frame);
    if (!CoveredByPanes(m_frame->GetUpdateRegion())) Repaint(&dc);
}

bool DockLayoutManager::CoveredByPanes(const wxRegion& area) const
{
    for (wxRegionIterator part(area); part; ++part) {
        bool covered = false;
        for (size_t i = 0; i < m_panes.GetCount() && !covered; ++i) {
            const wxAuiPaneInfo& pane = m_panes[i];
            covered = pane.IsShown() && !pane.IsFloating() && pane.window && pane.window->IsShown() &&
                      pane.window->GetRect().Contains(part.GetRect());
        }
        if (!covered) return false;
    }
    return true;
}

}  // namespace vx::panes
