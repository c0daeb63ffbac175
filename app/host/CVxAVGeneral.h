// "ZevaDori" entries for special folders and files and the selection-handle hit test.
#pragma once

#include "tables/ZevaDoriEntries.h"

// The part of a selection rectangle's handles that the point hits: 1-4 corners, 5-8 middles,
// 0 inside, -1 outside.
ASInt32 AVRectHandleHitTest_Internal(const AVDevRect* rect, ASBool midHandles, ASInt32 x, ASInt32 y);

void InstallGeneralEntries();
