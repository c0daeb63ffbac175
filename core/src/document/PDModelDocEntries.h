#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "PDModel" entries of documents: creation, security, flags, information, metadata.
class PDModelDocEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
