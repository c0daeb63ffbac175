// A thumbnail of one page of a document (or of an image when there is no document), fitted
// and centred in the window on grey. The owner sets the public fields and refreshes.
#pragma once

#include <cairo.h>
#include <wx/image.h>
#include <wx/window.h>

#include "QzPreviewLayout.h"
#include "VxTypes.h"

class CQzPagePreviewCtrl : public wxWindow {
public:
    explicit CQzPagePreviewCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize);

    PDDoc document = nullptr;          // takes precedence over image
    const wxImage* image = nullptr;    // not owned
    int pageIndex = 0;
    short rotation = 0;                // degrees, a multiple of 90

    const QzPreviewLayout& LastLayout() const { return m_layout; }

    virtual void DrawPagePreview(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    // The page drawn off screen; false when the core failed (the area stays grey).
    bool DrawPage(cairo_t* cr);
    void DrawImage(wxDC& dc);

    QzPreviewLayout m_layout;
};
