// Document tabs drawn by the current visual theme; where the theme declines, the plain tab.
#pragma once

#include <wx/aui/tabart.h>

namespace vx::fw {

class DocumentTabArt : public wxAuiGenericTabArt {
public:
    wxAuiTabArt* Clone() override { return new DocumentTabArt(*this); }

    void DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& rect, int closeButtonState,
                 wxRect* outTabRect, wxRect* outButtonRect, int* xExtent) override;
    wxSize GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap, bool active,
                      int closeButtonState, int* xExtent) override;
    // In the colour of the pen the dock art chose.
    void DrawBorder(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
};

}  // namespace vx::fw
