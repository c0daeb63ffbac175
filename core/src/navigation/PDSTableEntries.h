#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "PDSRead" and "PDSWrite" tables: the structure tree, read and changed.
class PDSTableEntries {
public:
    static void FillRead(HFT table);
    static void FillWrite(HFT table);
};

}  // namespace vx::core
