#pragma once

// Puts the function `name`, checked against the entry's procedure type, into its slot of `table`.
// Each table lists the entries built so far; slots of entries not built yet stay null.
#define VX_PUT_ENTRY(table, name) ((table)[name##_Slot] = reinterpret_cast<HFTEntry>(static_cast<name##_Proc>(&name)))
