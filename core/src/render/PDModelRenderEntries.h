#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "PDModel" entries that draw into device contexts, the rendering preferences and the
// documents' optional-content contexts.
class PDModelRenderEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
