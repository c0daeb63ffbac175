// Shows the first page of a core document scaled to fit, white on grey.
#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include <memory>
#include <string>

#include "CoreDocument.h"

class PageCanvas : public wxWindow {
public:
    explicit PageCanvas(wxWindow* parent);

    // False when the core cannot open the file; *reason then says why.
    bool Open(const std::string& path, wxString* reason);
    void Close();

private:
    void OnPaint(wxPaintEvent& event);
    // The first page fitted into the client area, rendered again when the size changed.
    const wxBitmap& FittedPage();

    std::unique_ptr<CoreDocument> m_document;
    wxBitmap m_page;
    double m_pageScale = 0;
};
