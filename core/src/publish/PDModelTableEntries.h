#pragma once

#include "VxHFT.h"

namespace vx::core {

// "PDModel", put together from the entries of its areas.
class PDModelTableEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
