// The core started as the program starts it, with a generated document open.
#pragma once

#include <string>

#include "tables/PDModelTable.h"

class BenchCore {
public:
    BenchCore();
    ~BenchCore();
    BenchCore(const BenchCore&) = delete;
    BenchCore& operator=(const BenchCore&) = delete;

    // A document of `pages` pages of text in a private folder, made once per process.
    static const std::string& Document(int pages);
    PDDoc Open(const std::string& path);

    HFTCell pdModel;

private:
    HFTCell m_core;
    HFTCell m_as;
};
