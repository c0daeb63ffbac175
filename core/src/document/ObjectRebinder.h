#pragma once

#include <mupdf/pdf.h>

namespace vx::core {

// Finds, in a document read again from the file it was saved to, what objects of the document as
// it was stand for: indirect objects by number, direct arrays and dictionaries by their place
// inside their indirect object. One placed nowhere (made but not yet put anywhere) is copied into
// the new document; numbers, names and strings belong to no document and stay as they are.
class ObjectRebinder {
public:
    ObjectRebinder(fz_context* ctx, pdf_document* from, pdf_document* to) : m_ctx(ctx), m_from(from), m_to(to) {}

    // A new reference (null for null); raises what MuPDF fails with.
    pdf_obj* Rebound(pdf_obj* obj);

private:
    // These let MuPDF errors out: called inside MuPdfCall.
    pdf_obj* Bound(pdf_obj* obj);
    pdf_obj* Placed(pdf_obj* obj);
    pdf_obj* Copied(pdf_obj* obj);
    pdf_obj* Find(pdf_obj* oldNode, pdf_obj* newNode, pdf_obj* target);
    pdf_obj* Top(pdf_document* doc, int number);

    fz_context* m_ctx;
    pdf_document* m_from;
    pdf_document* m_to;
};

}  // namespace vx::core
