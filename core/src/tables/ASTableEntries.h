#pragma once

#include "VxHFT.h"

// The entries of "AS": memory, table servers, error strings, matrices, and the file and stream entries.
class ASTableEntries {
public:
    static void Fill(HFT table);
};
