#pragma once

#include "VxHFT.h"

// The entries of "AS": memory, table servers, the default file system's path names.
class ASTableEntries {
public:
    static void Fill(HFT table);
};
