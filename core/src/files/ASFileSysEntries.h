#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "AS" entries of file systems, path names and platform paths.
class ASFileSysEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
