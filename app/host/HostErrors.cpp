/*
 * Raises errors through the core, either by code alone or with a message that names the function.
 */
#include "HostErrors.h"

#include <string>

#include "VxRaise.h"
#include "tables/CoreTable.h"

void HostRaise(ASErrorCode code, const char* source, int line, const char* function)
{
    vx::RaiseThroughCore(code, source, line, function);
}

void HostRaiseBadParameter(const char* source, int line, const char* function)
{
    const std::string message = "Bad parameter in function " + std::string(function) + ".";
    VX_ENTRY(gCoreHFT, Core_RaiseErrorWithMessage)(message.c_str(), kVxErrBadParameter, 0, source, line);
    // Keeps the [[noreturn]] promise should the core's call come back.
    throw 0;
}
