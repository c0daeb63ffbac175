#pragma once

#include "VxHFT.h"

// The "PDModel" entries of text selections, text searches and image selections.
class PDModelTextEntries {
public:
    static void Fill(HFT table);
};
