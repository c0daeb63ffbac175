#pragma once

#include "VxHFT.h"

namespace vx::core {

// The entries of "AS": memory, table servers, error strings, matrices, and the file and stream entries.
class ASTableEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
