#include "WxLibraryModules.h"

#include <dlfcn.h>

namespace vx::html {

namespace {

bool InLibrary(const void* address, const void* libraryBase)
{
    Dl_info info{};
    return dladdr(address, &info) != 0 && info.dli_fbase == libraryBase;
}

bool IsRegistered(const wxModuleList& modules, const wxClassInfo* kind)
{
    for (const wxModule* module : modules)
        if (module->GetClassInfo() == kind) return true;
    return false;
}

}  // namespace

bool WxLibraryModules::Start(const void* addressInLibrary)
{
    Dl_info library{};
    if (dladdr(addressInLibrary, &library) == 0) return false;
    // The toolkit's initialisation starts every registered module and keeps only those it
    // started: the running ones stand aside meanwhile, so they are neither started again nor
    // dropped.
    const wxModuleList running = ms_modules;
    ms_modules.clear();
    for (const wxClassInfo* kind = wxClassInfo::GetFirst(); kind; kind = kind->GetNext()) {
        if (kind == wxCLASSINFO(wxModule) || !kind->IsKindOf(wxCLASSINFO(wxModule)) ||
            !InLibrary(kind, library.dli_fbase) || IsRegistered(running, kind))
            continue;
        if (auto* module = static_cast<wxModule*>(kind->CreateObject())) RegisterModule(module);
    }
    const bool started = ms_modules.empty() || InitializeModules();
    wxModuleList all = running;
    for (wxModule* module : ms_modules) all.push_back(module);
    ms_modules = all;
    return started;
}

}  // namespace vx::html
