#include "DocRollback.h"

namespace vx::core {

void DocRollback::Begin(fz_context* ctx, pdf_document* doc, const char* what)
{
    pdf_enable_journal(ctx, doc);
    fz_try(ctx) pdf_begin_operation(ctx, doc, what);
    fz_catch(ctx)
    {
        End(ctx, doc);
        fz_rethrow(ctx);
    }
}

// Undoing puts back objects MuPDF already holds; should even that fail, the change's own error
// is still the one reported.
void DocRollback::Undo(fz_context* ctx, pdf_document* doc)
{
    fz_try(ctx) pdf_undo(ctx, doc);
    fz_catch(ctx) fz_warn(ctx, "could not undo a failed change: %s", fz_caught_message(ctx));
    End(ctx, doc);
}

void DocRollback::End(fz_context* ctx, pdf_document* doc)
{
    pdf_drop_journal(ctx, doc->journal);
    doc->journal = nullptr;
}

}  // namespace vx::core
