#include "HostErrors.h"

#include "CVxException.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

void HostRaise(ASErrorCode code, const char* source, int line, const char* function)
{
    if (gCoreHFT.table) VX_ENTRY(gCoreHFT, Core_RaiseError)(code, source, line, function);
    // The core's raise does not return; this only covers a core that is not bound.
    throw new CVxException(code);
}
