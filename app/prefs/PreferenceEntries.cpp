#include "PreferenceEntries.h"

#include "CVxPrefDlg.h"
#include "host/HostEntryTable.h"
#include "host/HostTables.h"
#include "host/ProgramModuleScope.h"
#include "host/TypedHostEntry.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Plug-ins call it under their own resource module; the dialog's texts are the program's.
void AVAppShowPreferences_Internal(ASInt32 page)
{
    const ProgramModuleScope program;
    CVxPrefDlg::RunModal(page < 0 ? CVxPrefDlg::kNoPage : page);
}

}  // namespace

void InstallPreferenceEntries()
{
    VX_SET_TYPED_ENTRY(ZevaDoriEntries(), AVAppShowPreferences_Internal);
}
