// A test plug-in (a .zur built beside the test) loaded into this process as the host loads one:
// set-up, main, its table exported, its init.
#pragma once

#include "VxHFT.h"

class TestPlugIn {
public:
    // The table the plug-in published under the name; null when it could not be loaded or
    // published none (dlerror() may tell why). Loaded plug-ins stay for the process.
    static HFT Load(const char* path, const char* tableName);
};
