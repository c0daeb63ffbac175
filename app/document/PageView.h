// Shows the first page of its document scaled to fit, white on grey.
#pragma once

#include "CoreDocument.h"
#include "PdfDocument.h"
#include "ui/PageCanvas.h"

class PageView : public vx::fw::PageCanvas {
public:
    PageView(wxWindow* parent, PdfDocument& document);

    void OnDocumentUpdate(vx::fw::DocumentViewLink* sender, long hint) override;

protected:
    void RenderBuffer(cairo_t* cr, const wxRect& area) override;

private:
    // Fits the first page into the drawing area, rendering it again when the size changed;
    // false when there is nothing to show.
    bool FitPage();

    PdfDocument& m_document;
    PageImage m_page;
    double m_pageScale = 0;
};
