#pragma once

#include "VxHFT.h"

// The "PDSysFont" table over the system's fonts.
class PDSysFontTableEntries {
public:
    static void Fill(HFT table);
};
