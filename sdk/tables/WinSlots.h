// "WIN": the host's modeless-dialog table, 9 slots; X(slot, entry) lists the filled ones.
#pragma once

#include "VxSlotName.h"

inline constexpr int kWinSlotCount = 9;

#define VX_WIN_SLOTS(X)                         \
    X(1, WinAppRegisterModelessDialog_Internal) \
    X(2, WinAppUnRegisterModelessDialog_Internal)

inline constexpr VxSlotName kWinSlotNames[] = {VX_WIN_SLOTS(VX_SLOT_NAME)};
