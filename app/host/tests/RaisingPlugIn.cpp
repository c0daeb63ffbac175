// A plug-in library that raises a core error through the Core table it is handed and catches it.
#include "CVxException.h"
#include "tables/CoreTable.h"

extern "C" __attribute__((visibility("default"))) ASErrorCode RaiseAndCatch(HFT coreTable, ASErrorCode code)
{
    HFTCell core{coreTable, 0};
    try {
        VX_ENTRY(core, Core_RaiseError)(code, "RaisingPlugIn", __LINE__, __func__);
    } catch (CVxException* e) {
        return e->GetErrorCode();
    } catch (...) {
        return -1;
    }
    return 0;
}
