#include "TestPlugIn.h"

#include <list>

#include "PlugInLibrary.h"
#include "VxPlugin.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

HFT TestPlugIn::Load(const char* path, const char* tableName)
{
    static std::list<PluginRecord> loaded;
    if (!StartPlugInLibrary(path, loaded.emplace_back())) return nullptr;
    ASUns32 version = 0;
    return VX_ENTRY(gCoreHFT, Core_GetHFT)(VX_ENTRY(gCoreHFT, Core_AtomFromString)(tableName), &version);
}
