#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "PDModel" entries of navigation objects: actions, bookmarks, view destinations, name and
// number trees and page labels.
class PDModelNavEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
