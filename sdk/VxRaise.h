// Raising a core error outside the core (sdk/README.md, "Errors").
#pragma once

#include "CVxException.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

namespace vx {

// Through the bound core's Core_RaiseError, which keeps the code for Core_GetCurrentErrorCode; a
// module throws the error itself only while no core is bound.
[[noreturn]] inline void RaiseThroughCore(ASErrorCode code, const char* source, int line, const char* function)
{
    if (gCoreHFT.table && gCoreHFT.table[Core_RaiseError_Slot])
        VX_ENTRY(gCoreHFT, Core_RaiseError)(code, source, line, function);
    CVxException::Throw(code);
}

}  // namespace vx
