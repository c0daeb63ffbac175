#pragma once

#include <wx/aui/framemanager.h>

namespace vx::panes {

// wxAUI's manager with two additions: a dock can forget the size it had, so that its panes' best
// size sets it again at the next layout, smaller as well as larger; and the dock's parts are not
// drawn again for a paint that only a pane's own window covers.
class DockLayoutManager : public wxAuiManager {
public:
    DockLayoutManager();
    void ForgetDockSize(int direction);

private:
    void OnPaint(wxPaintEvent& event);
    // Every part of the area lies inside a shown pane's window.
    bool CoveredByPanes(const wxRegion& area) const;
};

}  // namespace vx::panes
