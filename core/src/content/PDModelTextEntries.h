#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "PDModel" entries of text selections, text searches and image selections.
class PDModelTextEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
