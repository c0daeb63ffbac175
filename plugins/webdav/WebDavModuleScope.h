// Enters the plug-in's own resource module for the length of an entry the program or the core
// calls, so that its dialogs and strings come from the plug-in.
#pragma once

#include "WebDavStrings.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"

class WebDavModuleScope : public vx::fw::ModuleStateScope {
public:
    WebDavModuleScope() : ModuleStateScope(&vx::fw::ResourceRegistry::Module(kWebDavModuleName)) {}
};
