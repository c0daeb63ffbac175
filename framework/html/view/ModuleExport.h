// An export of one of the program's modules (libraries opened on first use, ModuleFolder).
#pragma once

#include <string>

#include "OnDemandLibrary.h"

namespace vx::html {

// Null when the module cannot be opened or lacks the export; error then says why.
template <typename Export>
Export ResolveExport(OnDemandLibrary& module, const char* fileName, const char* name, std::string& error)
{
    Export found = nullptr;
    if (!module.Resolve(name, found))
        error = module.Error().empty() ? std::string(fileName) + " has no " + name : module.Error();
    return found;
}

}  // namespace vx::html
