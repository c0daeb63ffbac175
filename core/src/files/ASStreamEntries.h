#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "AS" entries of streams.
class ASStreamEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
