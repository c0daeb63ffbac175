#pragma once

#include "VxHFT.h"

// The "PDModel" entries of documents: creation, security, flags, information, metadata.
class PDModelDocEntries {
public:
    static void Fill(HFT table);
};
