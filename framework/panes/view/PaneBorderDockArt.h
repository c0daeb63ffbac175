// wxAUI's dock art with the borders of panes drawn as filled strips (see ui/RectangleFrame.h):
// the centre pane's border runs around the whole document area and is drawn with every frame.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>

namespace vx::panes {

class PaneBorderDockArt : public wxAuiDefaultDockArt {
public:
    void DrawBorder(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane) override;
};

}  // namespace vx::panes
