#pragma once

#include <mupdf/pdf.h>

#include "tables/PDModelTable.h"

namespace vx::core {

class PdPage;

// A drawing for print: the page's contents, run with the "Print" optional-content usage, and
// the forms added after them collect in one pixmap that goes to a device context at once.
// The context holds its page acquired until it ends.
class RenderContext {
public:
    // update: device pixels to cover; null covers the page's crop box.
    static RenderContext& Begin(PdPage& page, const ASDoubleMatrix& matrix, const ASDoubleRect* update);
    static RenderContext& FromHandle(PDRenderContext context);
    // Checks and forgets the handle, so the context is ended once.
    static RenderContext& Take(PDRenderContext context);

    PDRenderContext Handle() { return reinterpret_cast<PDRenderContext>(this); }
    PdPage& Page() { return m_page; }
    // matrix: the form's placement space to device pixels.
    void AddForm(pdf_obj* form, const ASDoubleMatrix& matrix);
    void ToDC(cairo_t* dc);
    void End();

private:
    RenderContext(PdPage& page, fz_pixmap* pixmap);
    ~RenderContext();
    void Run(const ASDoubleMatrix& matrix, bool withPage, pdf_obj* form);

    PdPage& m_page;
    fz_pixmap* m_pixmap;
};

}  // namespace vx::core
