// A module loaded as the program loads a plug-in (RTLD_LOCAL) that raises core errors through the
// Core table it is handed, as every module outside the core does.
#include "VxRaise.h"

VX_DEFINE_TABLE_CELLS()

#define VX_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

// The error leaves through this module's frames; with no table it is this module's own.
VX_MODULE_EXPORT void RaiseThroughCore(HFT coreTable, ASErrorCode code)
{
    gCoreHFT.table = coreTable;
    vx::RaiseThroughCore(code, "RaisingModule", __LINE__, __func__);
}

// The code of the error caught here, or -1 for an exception of another kind.
VX_MODULE_EXPORT ASErrorCode RaiseAndCatch(HFT coreTable, ASErrorCode code)
{
    try {
        RaiseThroughCore(coreTable, code);
    } catch (CVxException* e) {
        return e->GetErrorCode();
    } catch (...) {
        return -1;
    }
    return 0;
}
