#pragma once

#include "VxHFT.h"

// The "AS" entries of open files.
class ASFileEntries {
public:
    static void Fill(HFT table);
};
