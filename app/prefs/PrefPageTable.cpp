#include "PrefPageTable.h"

#include "CVxPrefGeneralDlg.h"
#include "CVxPrefInterface2Dlg.h"
#include "CVxPrefInterfaceDlg.h"
#include "CVxPrefMeasureDlg.h"
#include "CVxPrefPageViewDlg.h"
#include "CVxPrefQuickSignDlg.h"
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
        {20, 424, 0, 18, Make<CVxPrefGeneralDlg>()},
        {22, 438, 0, 20, MakeUnshared<CVxPrefInterfaceDlg>()},
        {23, 57671, 0, 21, MakeUnshared<CVxPrefInterface2Dlg>()},
        {40, 293, 0, 24, MakeUnshared<CVxPrefMeasureDlg>()},
        {33, 47, 0, 33, MakeUnshared<CVxPrefPageViewDlg>()},
        {34, 92, 0, 34, MakeUnshared<CVxPrefQuickSignDlg>()},
        {30, 46, 0, 30, Make<CVxPrefUnitsAndGridDlg>()},
    };
    return entries;
}

const PrefPageEntry* PrefPageTable::Find(int page)
{
    for (const PrefPageEntry& entry : Entries())
        if (entry.page == page) return &entry;
    return nullptr;
}
