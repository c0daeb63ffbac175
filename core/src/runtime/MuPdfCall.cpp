/*
 * Maps a caught MuPDF error to a core code: memory and abort errors have their own, certain
 * encryption messages select another, and the rest count as a damaged file.
 */
#include "MuPdfCall.h"

#include <cstring>

#include "errors/ErrorStrings.h"

namespace vx::core {

namespace {
// MuPDF opens only the "Standard" handler; it says so in words only.
bool IsUnknownSecurityHandler(const char* message)
{
    // The first text is compared as a prefix of 18 characters, the second as a whole.
    return !std::strncmp(message, "unknown encryption", 18) || !std::strcmp(message, "unspecified encryption handler");
}
}  // namespace

ASErrorCode MuPdfCall::CaughtCode(fz_context* ctx)
{
    if (ASErrorCode foreign = ForeignCall::TakeKept()) return foreign;
    ASErrorCode code = kVxErrDamagedFile;
    switch (fz_caught(ctx)) {
    case FZ_ERROR_MEMORY: code = kVxErrNoMemory; break;
    case FZ_ERROR_ABORT: code = kVxErrGeneral; break;
    default:
        if (IsUnknownSecurityHandler(fz_caught_message(ctx))) code = kVxErrUnknownSecurityHandler;
        break;
    }
    ErrorStrings::Captured(code, fz_caught_message(ctx));
    return code;
}

}  // namespace vx::core
