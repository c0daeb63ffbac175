// What a plug-in gives its entry code: its seven procedures and, when it publishes one, its own
// table. Each plug-in defines ThisPlugin() once.
#pragma once

#include <span>

#include "VxPlugin.h"

struct PluginDefinition {
    PIProcedureBlock procedures;
    const char* tableName = nullptr;  // null: the plug-in publishes no table
    std::span<const HFTEntry> tableEntries;  // slots 1, 2, ...; slot 0 stays empty
};

const PluginDefinition& ThisPlugin();
