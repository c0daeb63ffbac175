#pragma once

#include "VxHFT.h"

// The "PDModel" entries of pages and annotations.
class PDModelPageEntries {
public:
    static void Fill(HFT table);
};
