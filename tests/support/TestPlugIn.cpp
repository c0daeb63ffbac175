#include "TestPlugIn.h"

#include <dlfcn.h>

#include <list>

#include "VxPlugin.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

HFT TestPlugIn::Load(const char* path, const char* tableName)
{
    static std::list<PluginRecord> loaded;
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    auto setup = reinterpret_cast<PISetupSDKProc>(dlsym(library, kPISetupSDKExport));
    auto main = reinterpret_cast<VeloxPlugInMainProc>(dlsym(library, kPIMainExport));
    PluginRecord& plugin = loaded.emplace_back();
    plugin.module = plugin.ownerModule = library;
    plugin.coreTables = gCoreHFT.table;
    plugin.coreVersion = gCoreHFT.version;
    if (!setup || !main || setup(kPIHandshakeVersion, &plugin) != 1 || main(&plugin.procedures) != 1 ||
        plugin.procedures.exportHFTs() != 1 || plugin.procedures.init() != 1)
        return nullptr;
    ASUns32 version = 0;
    return VX_ENTRY(gCoreHFT, Core_GetHFT)(VX_ENTRY(gCoreHFT, Core_AtomFromString)(tableName), &version);
}
