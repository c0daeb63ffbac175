// What a fake core library saw of the program, read back by the binding tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "VxCoreStartup.h"

struct FakeLookup {
    std::string name;
    bool versionGiven;
};

struct FakeCoreReport {
    int initializeCalls = 0;
    VxCoreStartupRecord startupRecord;
    int terminateCalls = 0;
    void* terminatedModule = nullptr;
    std::vector<FakeLookup> lookups;
    HFT coreTable = nullptr;
    HFT* block = nullptr;
    std::map<std::string, HFT> tables;  // what a lookup by name hands out
};

extern "C" typedef FakeCoreReport* (*FakeCoreReportProc)();
