#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "PageContent" table: page content holds, the word model of page text, page objects.
class PageContentTableEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
