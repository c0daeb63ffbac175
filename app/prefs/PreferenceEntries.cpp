#include "PreferenceEntries.h"

#include "CVxPrefDlg.h"
#include "HostEntryTable.h"
#include "HostTables.h"
#include "ProgramModuleScope.h"
#include "TypedHostEntry.h"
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
