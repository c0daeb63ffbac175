#pragma once

#include <mupdf/pdf.h>

namespace vx::core {

// A change to a MuPDF document made all or nothing: MuPDF's journal records the objects the
// change alters or adds, and a change that fails is undone from it, so the document is as it
// was. The journal lives only while the change runs (MuPDF refuses changes outside a journalled
// operation while a document has one).
class DocRollback {
public:
    // Inside MuPDF's guard; the change's MuPDF error escapes after the document was put back.
    template <class Change>
    static void Run(fz_context* ctx, pdf_document* doc, const char* what, Change&& change)
    {
        Begin(ctx, doc, what);
        fz_try(ctx) { change(); }
        fz_always(ctx) { pdf_end_operation(ctx, doc); }
        fz_catch(ctx)
        {
            Undo(ctx, doc);
            fz_rethrow(ctx);
        }
        End(ctx, doc);
    }

private:
    static void Begin(fz_context* ctx, pdf_document* doc, const char* what);
    static void Undo(fz_context* ctx, pdf_document* doc);
    static void End(fz_context* ctx, pdf_document* doc);
};

}  // namespace vx::core
