/*
 * Sends an error code to a replaceable, atomically held procedure, and throws it as a CVxException
 * when none is connected or the procedure returns.
 */
#include "CoreTextRaise.h"

#include <atomic>

#include "CVxException.h"
#include "VxErrors.h"

namespace vx::core {

namespace {
std::atomic<TextRaiseProc> g_raiseProc{nullptr};
}

void SetTextRaiseProc(TextRaiseProc proc) { g_raiseProc.store(proc); }

void RaiseTextError(ASErrorCode code)
{
    if (TextRaiseProc proc = g_raiseProc.load()) proc(code);
    CVxException::Throw(code);
}

void RaiseBadParameter() { RaiseTextError(kVxErrBadParameter); }

}  // namespace vx::core
