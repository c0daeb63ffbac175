// Raising core errors from host entries and registries.
#pragma once

#include "VxTypes.h"

// Raises through the core (Core_RaiseError) naming the source file, line and function; never returns.
[[noreturn]] void HostRaise(ASErrorCode code, const char* source, int line, const char* function);

#define VX_HOST_RAISE(code, source) HostRaise(code, source, __LINE__, __func__)
