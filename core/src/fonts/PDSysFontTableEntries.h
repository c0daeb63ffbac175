#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "PDSysFont" table over the system's fonts.
class PDSysFontTableEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
