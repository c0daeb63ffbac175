#pragma once

#include <wx/aui/framemanager.h>

namespace vx::panes {

// wxAUI's manager with one addition: a dock can forget the size it had, so that its panes' best
// size sets it again at the next layout, smaller as well as larger.
class DockLayoutManager : public wxAuiManager {
public:
    void ForgetDockSize(int direction);
};

}  // namespace vx::panes
