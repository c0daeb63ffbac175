#include "MuPdfCall.h"

#include "CoreErrors.h"

ASErrorCode MuPdfCall::CaughtCode(fz_context* ctx)
{
    ASErrorCode code = kVxErrDamagedFile;
    switch (fz_caught(ctx)) {
    case FZ_ERROR_MEMORY: code = kVxErrNoMemory; break;
    case FZ_ERROR_ABORT: code = kVxErrGeneral; break;
    default: break;
    }
    CoreErrors::SetMessage(code, fz_caught_message(ctx));
    return code;
}
