#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "AS" entries of open files.
class ASFileEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
