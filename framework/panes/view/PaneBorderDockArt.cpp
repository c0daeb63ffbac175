/*
 * Fills the border strips of ordinary panes in the size and colour set in the dock art, and leaves
 * tool bars and notebooks to the default drawing.
 */
#include "PaneBorderDockArt.h"

#include <wx/aui/auibook.h>

#include "ui/RectangleFrame.h"

namespace vx::panes {

void PaneBorderDockArt::DrawBorder(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane)
{
    // Tool bars and notebooks keep their own borders.
    if (pane.IsToolbar() || dynamic_cast<wxAuiNotebook*>(window)) {
        wxAuiDefaultDockArt::DrawBorder(dc, window, rect, pane);
        return;
    }
    vx::fw::FillRectangleFrame(dc, rect, GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE),
                               GetColour(wxAUI_DOCKART_BORDER_COLOUR));
}

}  // namespace vx::panes
