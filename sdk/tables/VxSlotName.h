// One filled slot of a host table, by entry name; built from the X(slot, entry) slot lists.
#pragma once

struct VxSlotName {
    int slot;
    const char* entry;
};

#define VX_SLOT_NAME(slot, entry) VxSlotName{slot, #entry},
