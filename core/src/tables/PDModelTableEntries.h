#pragma once

#include "VxHFT.h"

namespace vx::core {

// The entries of "PDModel" built so far: open, close, pages, boxes, drawing.
class PDModelTableEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
