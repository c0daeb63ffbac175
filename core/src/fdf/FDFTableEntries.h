#pragma once

#include "VxHFT.h"

// The "FDF" table: form data files.
class FDFTableEntries {
public:
    static void Fill(HFT table);
};
