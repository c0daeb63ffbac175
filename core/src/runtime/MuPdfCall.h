#pragma once

#include <mupdf/fitz.h>

#include "errors/ForeignCall.h"
#include "VxTypes.h"

namespace vx::core {

// Runs MuPDF calls inside fz_try and turns a MuPDF error into a core code (0 when none).
// The body must not create objects with destructors nor throw C++ exceptions: a MuPDF error
// leaves it by longjmp. Callers raise the code after Run returns. Run is never inlined, so the
// jump buffer lives in its own frame and the caller's variables the body sets stay reliable.
class MuPdfCall {
public:
    template <class Body>
    [[gnu::noinline]] static ASErrorCode Run(fz_context* ctx, Body&& body)
    {
        ASErrorCode code = 0;
        ForeignCall::TakeKept();
        fz_try(ctx) { body(); }
        fz_catch(ctx) { code = CaughtCode(ctx); }
        return code;
    }

    // The core code of the MuPDF error just caught: the code a foreign procedure failed with,
    // else MuPDF's own, whose message is kept for the code.
    static ASErrorCode CaughtCode(fz_context* ctx);
};

}  // namespace vx::core
