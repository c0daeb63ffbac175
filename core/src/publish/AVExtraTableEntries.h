#pragma once

#include "VxHFT.h"

namespace vx::core {

// The entries of "AVExtra": core notification handlers and the viewer's start-up record.
class AVExtraTableEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
