/*
 * Gives host slots without a real entry something to call: one raises, one returns 0 and one does
 * nothing.
 */
#include "HostStubEntries.h"

#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

void HostEntryNotBuilt()
{
    VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, "host/HostStubEntries", __LINE__, __func__);
}

intptr_t HostStubReturnZero()
{
    return 0;
}

void HostStubDoNothing() {}
