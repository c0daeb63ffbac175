#pragma once

#include <mupdf/pdf.h>

namespace vx::core {

// Runs a form XObject into a device as the content "q /X Do Q" with the form as /X would, so
// MuPDF applies the form's own Matrix, its BBox clip and its transparency group.
class FormRunner {
public:
    // ctm maps the space the form is placed in to the device; usage is "View" or "Print".
    // Call inside fz_try.
    static void Run(fz_context* ctx, pdf_document* doc, pdf_obj* form, fz_device* device, fz_matrix ctm,
                    const char* usage, fz_cookie* cookie);
};

}  // namespace vx::core
