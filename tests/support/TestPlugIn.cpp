/*
 * Opens a plug-in, runs its export and init steps in that order, then looks its table up in the
 * host's core table by name.
 */
#include "TestPlugIn.h"

#include <list>

#include "PlugInLibrary.h"
#include "VxPlugin.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

HFT TestPlugIn::Load(const char* path, const char* tableName)
{
    // A list never moves its records when another is added.
    static std::list<PluginRecord> loaded;
    PluginRecord& plugin = loaded.emplace_back();
    if (!OpenPlugInLibrary(path, plugin) || plugin.procedures.exportHFTs() != 1 || plugin.procedures.init() != 1)
        return nullptr;
    ASUns32 version = 0;
    return VX_ENTRY(gCoreHFT, Core_GetHFT)(VX_ENTRY(gCoreHFT, Core_AtomFromString)(tableName), &version);
}
