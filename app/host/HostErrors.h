// Raising core errors from host entries and registries.
#pragma once

#include "VxErrors.h"
#include "VxTypes.h"

// Raises through the core (Core_RaiseError) naming the source file, line and function; never returns.
[[noreturn]] void HostRaise(ASErrorCode code, const char* source, int line, const char* function);

#define VX_HOST_RAISE(code, source) HostRaise(code, source, __LINE__, __func__)

// 0x40000003 "Bad parameter in function %s." with the entry's name, logged with the source file
// and the line of the check; never returns.
[[noreturn]] void HostRaiseBadParameter(const char* source, int line, const char* function);

// A null argument of a table entry raises 0x40000003 naming the entry, logged with the line of
// the caller's check (__builtin_LINE: clang 14 has no std::source_location).
template <typename T>
T* RequireArgument(T* argument, const char* source, const char* function, int callerLine = __builtin_LINE())
{
    if (!argument) HostRaiseBadParameter(source, callerLine, function);
    return argument;
}
