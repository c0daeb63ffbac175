#pragma once

#include "VxHFT.h"

// The entries of "AVExtra": core notification handlers and the viewer's start-up record.
class AVExtraTableEntries {
public:
    static void Fill(HFT table);
};
