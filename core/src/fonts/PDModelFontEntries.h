#pragma once

#include "VxHFT.h"

// The "PDModel" entries of a document's fonts.
class PDModelFontEntries {
public:
    static void Fill(HFT table);
};
