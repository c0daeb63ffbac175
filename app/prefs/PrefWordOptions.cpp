/*
 * Looks the sub-cabinet up in the preferences and, when it is missing, puts an empty one there, so
 * later calls find that same entry.
 */
#include "PrefWordOptions.h"

#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

PrefCabinet PrefWordOptions::Cabinet()
{
    const Cab preferences = PrefCabinet("kPreferences").Get();
    Cab options = VX_ENTRY(gASExtraHFT, ASExtra_CabGetCab)(preferences, kName);
    if (!options) {
        options = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutCab)(preferences, kName, options);
    }
    return PrefCabinet(kName, options);
}
