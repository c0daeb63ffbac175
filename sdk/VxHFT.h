// Function tables: arrays of entry pointers published by name through the core's table servers.
#pragma once

#include "VxTypes.h"

typedef void (*HFTEntry)(void);
typedef HFTEntry* HFT;  // slot 0 holds no entry
typedef struct _t_HFTServer* HFTServer;

typedef HFT (*HFTServerProvideProc)(HFTServer server, void* clientData);
typedef void (*HFTServerDestroyProc)(HFTServer server, void* clientData);

// A process-wide cell: the table and the version word the lookup wrote.
struct HFTCell {
    HFT table = nullptr;
    ASUns32 version = 0;
};

// Table lists are X-macros of X(name, slot, return type, (parameters)).
// VX_DECLARE_ENTRY gives each entry a procedure type name##_Proc and a slot constant name##_Slot.
#define VX_DECLARE_ENTRY(name, slot, ret, params) \
    using name##_Proc = ret(*) params;            \
    inline constexpr int name##_Slot = slot;

#define VX_SLOT_OF(name, slot, ret, params) slot,

namespace vx {
template <size_t N>
constexpr int SlotCountOf(const int (&slots)[N])
{
    int highest = 0;
    for (int s : slots) highest = s > highest ? s : highest;
    return highest + 1;
}
}  // namespace vx

// The entry `name` of the table held in `cell`, typed.
#define VX_ENTRY(cell, name) (reinterpret_cast<name##_Proc>((cell).table[name##_Slot]))
