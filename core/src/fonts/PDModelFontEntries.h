#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "PDModel" entries of a document's fonts.
class PDModelFontEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
