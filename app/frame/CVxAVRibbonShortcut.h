// A keyboard shortcut a plug-in gives a ribbon element: appended to the main window's shortcut
// table unless the user's own saved table is in use or the command has a shortcut already.
#pragma once

#include <cstdint>

#include "VxTypes.h"
#include "model/AcceleratorTable.h"

class CVxAVRibbonShortcut {
public:
    // Modifier flags as plug-ins give them: 0x1 Shift; 0x2, 0x4, 0x8 or 0x10 Control.
    static constexpr ASInt32 kShiftFlag = 0x1;
    static constexpr ASInt32 kControlFlags = 0x2 | 0x4 | 0x8 | 0x10;

    // The key is a function key (112 to 123, F1 to F12) as it stands, any other character its
    // upper-case form.
    static vx::fw::Accelerator Make(std::uint32_t command, ASInt32 key, ASInt32 flags);
    static bool Apply(vx::fw::AcceleratorTable& table, std::uint32_t command, ASInt32 key, ASInt32 flags,
                      bool userTableSaved);
};
