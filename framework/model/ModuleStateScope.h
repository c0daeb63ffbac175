// Switches the current resource module for the length of an entry and switches back after.
#pragma once

#include "model/ModuleState.h"

namespace vx::fw {

class ModuleStateScope {
public:
    explicit ModuleStateScope(ResourceModule* module) : m_previous(ModuleState::Current())
    {
        ModuleState::SetCurrent(module);
    }
    ~ModuleStateScope() { ModuleState::SetCurrent(m_previous); }

    ModuleStateScope(const ModuleStateScope&) = delete;
    ModuleStateScope& operator=(const ModuleStateScope&) = delete;

private:
    ResourceModule* m_previous;
};

}  // namespace vx::fw
