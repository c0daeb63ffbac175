#pragma once

#include "VxHFT.h"

// The "PDModel" entries of navigation objects: actions, bookmarks, view destinations, name and
// number trees and page labels.
class PDModelNavEntries {
public:
    static void Fill(HFT table);
};
