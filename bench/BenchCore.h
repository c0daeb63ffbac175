// The core started as the program starts it.
#pragma once

#include <string>

#include "tables/PDModelTable.h"

class BenchCore {
public:
    BenchCore();
    ~BenchCore();
    BenchCore(const BenchCore&) = delete;
    BenchCore& operator=(const BenchCore&) = delete;

    PDDoc Open(const std::string& path);

    HFTCell pdModel;

private:
    HFTCell m_core;
    HFTCell m_as;
};
