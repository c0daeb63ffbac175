#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "PDModel" entries of pages and annotations.
class PDModelPageEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
