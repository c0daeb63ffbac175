/*
 * Asks the pages in turn and returns the first that refuses; the pages before it have already
 * stored their values.
 */
#include "PrefApplyWalk.h"

#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

PrefApplicable* PrefApplyWalk::Run(const std::vector<PrefApplicable*>& pages, Cab prefs, ASInt32 currentPage)
{
    for (PrefApplicable* page : pages)
        if (!page->ValidateAndProcess()) return page;
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(prefs, kLastUsedKey, currentPage);
    return nullptr;
}
