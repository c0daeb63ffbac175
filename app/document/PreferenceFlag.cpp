/*
 * Reads or writes one flag through a cabinet looked up anew on each call; without a cabinet,
 * reading gives the fallback and writing does nothing.
 */
#include "PreferenceFlag.h"

#include "host/HostApplication.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

bool PreferenceFlag(const char* cabinet, const char* key, bool fallback)
{
    const Cab cab = TheHostApplication().preferences.GetCab(cabinet);
    return cab ? VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(cab, key, fallback) != 0 : fallback;
}

void SetPreferenceFlag(const char* cabinet, const char* key, bool value)
{
    if (const Cab cab = TheHostApplication().preferences.GetCab(cabinet))
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(cab, key, value);
}
