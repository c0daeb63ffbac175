// Enters the program's own resource module for the length of a host entry, whichever
// deliverable called it.
#pragma once

#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"

inline constexpr const wchar_t kProgramModuleName[] = L"VeloxPDF";

class ProgramModuleScope : public vx::fw::ModuleStateScope {
public:
    ProgramModuleScope() : ModuleStateScope(&vx::fw::ResourceRegistry::Module(kProgramModuleName)) {}
};
