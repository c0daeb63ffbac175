#include "ui/DocumentTabArt.h"

#include <algorithm>

#include <wx/aui/auibook.h>
#include <wx/dc.h>

#include "ui/RectangleFrame.h"
#include "ui/VisualTheme.h"

namespace vx::fw {

void DocumentTabArt::DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& rect,
                             int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect, int* xExtent)
{
    // The plain drawing also gives the geometry the tab control relies on.
    wxAuiGenericTabArt::DrawTab(dc, wnd, page, rect, closeButtonState, outTabRect, outButtonRect, xExtent);
    // The last tab that fits only in part ends where the row's scroll and list buttons begin.
    wxRect shown = *outTabRect;
    shown.SetRight(std::min(shown.GetRight(), rect.GetRight()));
    const wxDCClipper clip(dc, shown);
    if (!VisualTheme::Current().DrawDocumentTab(dc, *outTabRect, {page.caption, page.active, page.hover})) return;
    if (closeButtonState != wxAUI_BUTTON_STATE_HIDDEN)
        dc.DrawBitmap(m_activeCloseBmp.GetBitmapFor(wnd), outButtonRect->GetPosition(), true);
}

wxSize DocumentTabArt::GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap,
                                  bool active, int closeButtonState, int* xExtent)
{
    wxSize size = wxAuiGenericTabArt::GetTabSize(dc, wnd, caption, bitmap, active, closeButtonState, xExtent);
    size.y += VisualTheme::Current().DocumentTabExtraHeight();
    return size;
}

void DocumentTabArt::DrawBorder(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    FillRectangleFrame(dc, rect, GetBorderWidth(wnd), dc.GetPen().GetColour());
}

}  // namespace vx::fw
