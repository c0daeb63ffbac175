#include "PrefPageTable.h"

#include "CVxPrefDigSigDlg.h"
#include "CVxPrefFormsDlg.h"
#include "CVxPrefGeneralDlg.h"
#include "CVxPrefIdentityDlg.h"
#include "CVxPrefInterface2Dlg.h"
#include "CVxPrefInterfaceDlg.h"
#include "CVxPrefInternetAccessDlg.h"
#include "CVxPrefJavaScriptDlg.h"
#include "CVxPrefMeasureDlg.h"
#include "CVxPrefPIManagerDlg.h"
#include "CVxPrefPageViewDlg.h"
#include "CVxPrefPopupNotesDlg.h"
#include "CVxPrefQuickSignDlg.h"
#include "CVxPrefSpellCheckDlg.h"
#include "CVxPrefTimeStampServersDlg.h"
#include "CVxPrefUnitsAndGridDlg.h"

namespace {

template <class Page>
PrefPageEntry::Factory Make()
{
    return [](wxWindow* parent, PrefSharedValues& shared) -> PrefPage* { return new Page(parent, shared); };
}

template <class Page>
PrefPageEntry::Factory MakeUnshared()
{
    return [](wxWindow* parent, PrefSharedValues&) -> PrefPage* { return new Page(parent); };
}

}  // namespace

const std::vector<PrefPageEntry>& PrefPageTable::Entries()
{
    static const std::vector<PrefPageEntry> entries{
        {1, 440, 0, 2, MakeUnshared<CVxPrefPopupNotesDlg>()},
        {2, 55, 1, 2, MakeUnshared<CVxPrefPopupNotesDlg>()},
        {19, 439, 0, 17, MakeUnshared<CVxPrefFormsDlg>()},
        {20, 424, 0, 18, Make<CVxPrefGeneralDlg>()},
        {21, 432, 0, 19, MakeUnshared<CVxPrefIdentityDlg>()},
        {22, 438, 0, 20, MakeUnshared<CVxPrefInterfaceDlg>()},
        {23, 57671, 0, 21, MakeUnshared<CVxPrefInterface2Dlg>()},
        {24, 202, 0, 22, MakeUnshared<CVxPrefInternetAccessDlg>()},
        {25, 16, 0, 23, MakeUnshared<CVxPrefJavaScriptDlg>()},
        {40, 293, 0, 24, MakeUnshared<CVxPrefMeasureDlg>()},
        {33, 47, 0, 33, MakeUnshared<CVxPrefPageViewDlg>()},
        {32, 122, 0, 32, MakeUnshared<CVxPrefPIManagerDlg>(), &CVxPrefPIManagerDlg::IsAvailable},
        {34, 92, 0, 34, MakeUnshared<CVxPrefQuickSignDlg>()},
        {30, 46, 0, 30, Make<CVxPrefUnitsAndGridDlg>()},
        {36, 587, 0, 31, MakeUnshared<CVxPrefSpellCheckDlg>()},
        {27, 586, 0, 26, MakeUnshared<CVxPrefDigSigDlg>()},
        {28, 274, 27, 26, MakeUnshared<CVxPrefDigSigDlg>()},
        // 275, the label's own number, is a message of the documents in this string table.
        {29, 20275, 27, 27, MakeUnshared<CVxPrefTimeStampServersDlg>()},
    };
    return entries;
}

const PrefPageEntry* PrefPageTable::Find(int page)
{
    for (const PrefPageEntry& entry : Entries())
        if (entry.page == page) return &entry;
    return nullptr;
}
