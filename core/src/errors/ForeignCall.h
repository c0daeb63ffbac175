#pragma once

#include <new>

#include "CVxException.h"
#include "VxErrors.h"

namespace vx::core {

// The bridge for foreign code (a plug-in's file system, a caller's procedure) that the core calls
// while MuPDF's C frames lie between: nothing thrown may unwind through them. Run catches
// everything and gives the core code; a trampoline inside MuPDF keeps that code and makes MuPDF
// fail, and the entry's fz_catch raises the kept code instead of MuPDF's own.
class ForeignCall {
public:
    template <class Body>
    static ASErrorCode Run(Body&& body) noexcept
    {
        try {
            body();
            return 0;
        } catch (CVxException* e) {
            return e && e->GetErrorCode() ? e->GetErrorCode() : kVxErrGeneral;
        } catch (const std::bad_alloc&) {
            return kVxErrNoMemory;
        } catch (...) {
            return kVxErrGeneral;
        }
    }

    // For a procedure that returns a code: the code it raised or returned.
    template <class Body>
    static ASErrorCode ReturnedCode(Body&& body) noexcept
    {
        ASErrorCode returned = 0;
        ASErrorCode raised = Run([&] { returned = body(); });
        return raised ? raised : returned;
    }

    // This thread's kept code: the first one counts until it is taken.
    static void Keep(ASErrorCode code) noexcept;
    static ASErrorCode TakeKept() noexcept;
};

}  // namespace vx::core
