/*
 * Turns a caught MuPDF error into a core code, preferring one kept by ForeignCall; anything but
 * memory or abort counts as damage.
 */
#include "MuPdfCall.h"

#include "ErrorStrings.h"

ASErrorCode MuPdfCall::CaughtCode(fz_context* ctx)
{
    if (ASErrorCode foreign = ForeignCall::TakeKept()) return foreign;
    ASErrorCode code = kVxErrDamagedFile;
    switch (fz_caught(ctx)) {
    case FZ_ERROR_MEMORY: code = kVxErrNoMemory; break;
    case FZ_ERROR_ABORT: code = kVxErrGeneral; break;
    default: break;
    }
    ErrorStrings::Captured(code, fz_caught_message(ctx));
    return code;
}
