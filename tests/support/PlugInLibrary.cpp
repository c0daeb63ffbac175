/*
 * Loads a plug-in library and takes it through its start-up calls, stopping at the first that does
 * not answer 1. The record carries the state: opening fills it, and starting calls the procedures
 * it then holds.
 */
#include "PlugInLibrary.h"

#include <dlfcn.h>

#include "VxTableCells.h"

void* OpenPlugInLibrary(const char* path, PluginRecord& record)
{
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    auto setup = reinterpret_cast<PISetupSDKProc>(dlsym(library, kPISetupSDKExport));
    auto main = reinterpret_cast<VeloxPlugInMainProc>(dlsym(library, kPIMainExport));
    // Filled before setup runs, because setup is handed the record.
    record.module = record.ownerModule = library;
    record.coreTables = gCoreHFT.table;
    record.coreVersion = gCoreHFT.version;
    if (setup && main && setup(kPIHandshakeVersion, &record) == 1 && main(&record.procedures) == 1) return library;
    dlclose(library);
    return nullptr;
}

bool StartPlugInLibrary(const char* path, PluginRecord& record)
{
    // A reference, since the procedures are filled in only by the open call below.
    const PIProcedureBlock& p = record.procedures;
    return OpenPlugInLibrary(path, record) && p.handshake() == 1 && p.exportHFTs() == 1 && p.importHFTs() == 1 &&
           p.init() == 1;
}
