#pragma once

#include <mutex>

#include <mupdf/pdf.h>

#include "errors/CoreErrors.h"
#include "document/CosHandleTable.h"
#include "runtime/MuPdfCall.h"

namespace vx::core {

class PdDocument;

// One COS entry's hold on a document: its lock, this thread's MuPDF context and its handles.
// MuPDF runs only inside Call; handles are resolved and made outside it, where raising is safe.
class CosAccess {
public:
    explicit CosAccess(CosObj obj);
    explicit CosAccess(CosDoc doc);
    explicit CosAccess(PdDocument& doc);

    PdDocument& Document() { return m_doc; }
    fz_context* Ctx() { return m_ctx; }
    pdf_document* Pdf();
    CosHandleTable& Handles();
    // Called by every entry that changes the document.
    void Changed();

    // The object of a handle of this document (null for the null object).
    pdf_obj* Object(CosObj obj);
    // Like Object, raising unless the object is of the given kind (a stream counts as a dictionary).
    pdf_obj* Dict(CosObj obj);
    pdf_obj* Array(CosObj obj);
    CosObj Wrap(pdf_obj* obj, pdf_obj* container = nullptr);
    // Wraps an object this entry made and lets go of the entry's own reference.
    CosObj Adopt(pdf_obj* made);

    template <class Body>
    void Call(Body&& body)
    {
        if (ASErrorCode code = MuPdfCall::Run(m_ctx, body)) CoreErrors::Raise(code);
    }

    static CosDoc HandleOf(PdDocument& doc);
    static PdDocument& DocumentOf(CosDoc doc);
    // The name of a key atom.
    static const char* NameOf(Atom key);

private:
    pdf_obj* OfKind(CosObj obj, int (*test)(fz_context*, pdf_obj*));

    PdDocument& m_doc;
    std::unique_lock<std::recursive_mutex> m_lock;
    fz_context* m_ctx;
};

}  // namespace vx::core
