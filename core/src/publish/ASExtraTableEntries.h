#pragma once

#include "VxHFT.h"

namespace vx::core {

// The entries of "ASExtra": text objects and times (the core's text library) and cabinets (its cabinet library).
class ASExtraTableEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
