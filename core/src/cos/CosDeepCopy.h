#pragma once

#include <unordered_map>

#include <mupdf/pdf.h>

namespace vx::core {

// A copy within one document whose indirect members are copied too, each once, so that cyclic
// object graphs copy once and keep their shape (MuPDF's graft copies only across documents).
class CosDeepCopy {
public:
    CosDeepCopy(fz_context* ctx, pdf_document* doc) : m_ctx(ctx), m_doc(doc) {}

    // A new reference; MuPDF errors escape: call inside MuPdfCall.
    pdf_obj* Copy(pdf_obj* obj);

private:
    pdf_obj* Filled(pdf_obj* copy, pdf_obj* original);
    pdf_obj* CopyIndirect(pdf_obj* ref);
    // The copy of ref's value (and stream data) into the new object copy refers to.
    void Fill(pdf_obj* copy, pdf_obj* ref);

    fz_context* m_ctx;
    pdf_document* m_doc;
    std::unordered_map<int, int> m_copies;
};

}  // namespace vx::core
