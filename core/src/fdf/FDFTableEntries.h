#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "FDF" table: form data files.
class FDFTableEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
