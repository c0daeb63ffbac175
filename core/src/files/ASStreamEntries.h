#pragma once

#include "VxHFT.h"

// The "AS" entries of streams.
class ASStreamEntries {
public:
    static void Fill(HFT table);
};
