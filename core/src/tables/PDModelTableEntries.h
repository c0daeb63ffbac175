#pragma once

#include "VxHFT.h"

// The entries of "PDModel" built so far: open, close, pages, boxes, drawing.
class PDModelTableEntries {
public:
    static void Fill(HFT table);
};
