/*
 * Owns the modules by name in one shared map, where Module creates what is absent and Find only
 * looks.
 */
#include "model/ResourceRegistry.h"

namespace vx::fw {

std::map<std::wstring, std::unique_ptr<ResourceModule>>& ResourceRegistry::Modules()
{
    // Built on the first call, so modules can register during static initialization in any order.
    static std::map<std::wstring, std::unique_ptr<ResourceModule>> modules;
    return modules;
}

ResourceModule& ResourceRegistry::Module(const std::wstring& name)
{
    auto& slot = Modules()[name];
    // A new name starts as a null slot and is filled at once.
    if (!slot) slot = std::make_unique<ResourceModule>(name);
    return *slot;
}

ResourceModule* ResourceRegistry::Find(const std::wstring& name)
{
    auto it = Modules().find(name);
    return it == Modules().end() ? nullptr : it->second.get();
}

}  // namespace vx::fw
