// The resource modules this deliverable knows, by name. Compiled-in resources register
// themselves here at start-up (see cmake/VxResources.cmake).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "model/ResourceModule.h"

namespace vx::fw {

class ResourceRegistry {
public:
    // Creates the module on first use.
    static ResourceModule& Module(const std::wstring& name);
    static ResourceModule* Find(const std::wstring& name);

private:
    static std::map<std::wstring, std::unique_ptr<ResourceModule>>& Modules();
};

}  // namespace vx::fw
