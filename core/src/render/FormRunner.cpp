/*
 * Draws a form XObject by running a tiny content stream that names it. Run builds a resource
 * dictionary that maps X to the form, wraps the fixed content in a buffer and sends both through a
 * MuPDF run processor to the device.
 */
#include "FormRunner.h"

namespace vx::core {

namespace {
constexpr char kPlaceForm[] = "q /X Do Q";
}

// The content goes through a buffer, so nothing is added to the document.
void FormRunner::Run(fz_context* ctx, pdf_document* doc, pdf_obj* form, fz_device* device, fz_matrix ctm,
                     const char* usage, fz_cookie* cookie)
{
    pdf_obj* resources = nullptr;
    fz_buffer* contents = nullptr;
    pdf_processor* processor = nullptr;
    // fz_try is built on setjmp, so without fz_var these pointers could hold stale values in the
    // clean-up after an error.
    fz_var(resources);
    fz_var(contents);
    fz_var(processor);
    fz_try(ctx)
    {
        resources = pdf_new_dict(ctx, doc, 1);
        pdf_obj* xobjects = pdf_dict_put_dict(ctx, resources, PDF_NAME(XObject), 1);
        pdf_dict_puts(ctx, xobjects, "X", form);
        // The buffer borrows the static array without copying it; the -1 leaves out the
        // terminating zero.
        contents = fz_new_buffer_from_shared_data(ctx, reinterpret_cast<const unsigned char*>(kPlaceForm),
                                                  sizeof kPlaceForm - 1);
        processor = pdf_new_run_processor(ctx, device, ctm, usage, nullptr, nullptr, cookie);
        pdf_process_glyph(ctx, processor, doc, resources, contents);
        pdf_close_processor(ctx, processor);
    }
    fz_always(ctx)
    {
        // The drop functions accept null, so this also works when an early step failed.
        pdf_drop_processor(ctx, processor);
        fz_drop_buffer(ctx, contents);
        pdf_drop_obj(ctx, resources);
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
}

}  // namespace vx::core
