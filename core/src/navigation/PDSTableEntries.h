#pragma once

#include "VxHFT.h"

// The "PDSRead" and "PDSWrite" tables: the structure tree, read and changed.
class PDSTableEntries {
public:
    static void FillRead(HFT table);
    static void FillWrite(HFT table);
};
