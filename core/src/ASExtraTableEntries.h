#pragma once

#include "VxHFT.h"

// The entries of "ASExtra" built so far: text objects and times (from the core's text library).
class ASExtraTableEntries {
public:
    static void Fill(HFT table);
};
