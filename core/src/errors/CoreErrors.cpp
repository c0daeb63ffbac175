/*
 * Notes the code for this thread before throwing, so Current still gives it after the exception
 * has been caught.
 */
#include "CoreErrors.h"

#include "CVxException.h"

namespace vx::core {

namespace {
thread_local ASErrorCode tCurrentCode = 0;
}  // namespace

void CoreErrors::Raise(ASErrorCode code)
{
    tCurrentCode = code;
    CVxException::Throw(code);
}

ASErrorCode CoreErrors::Current() { return tCurrentCode; }

}  // namespace vx::core
