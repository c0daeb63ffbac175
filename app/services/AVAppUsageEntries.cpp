/*
 * Exposes the usage log to callers of the "ZevaDori" host table: three adapters pass their
 * arguments unchanged to CPIPLog, which holds all the state, and InstallUsageEntries puts them
 * into the table.
 */
#include "AVAppUsageEntries.h"

#include "CPIPLog.h"
#include "host/TypedHostEntry.h"
#include "tables/ZevaDoriEntries.h"

namespace {

void AVAppLogUsageAction_Internal(const char* action, ASInt32 value)
{
    CPIPLog::LogAction(action, value);
}

void AVAppSkipUsageActions_Internal(ASInt16 count)
{
    CPIPLog::SkipActions(count);
}

void AVAppSetUsageActionValue_Internal(ASInt32 value)
{
    CPIPLog::SetActionValue(value);
}

}  // namespace

void InstallUsageEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppLogUsageAction_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppSkipUsageActions_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppSetUsageActionValue_Internal);
}
