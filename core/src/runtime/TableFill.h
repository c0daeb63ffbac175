#pragma once

// Puts the function `name`, checked against the entry's procedure type, into its slot of `table`.
// Every entry a table's header declares is put; TableCensusTest finds any slot left null.
#define VX_PUT_ENTRY(table, name) ((table)[name##_Slot] = reinterpret_cast<HFTEntry>(static_cast<name##_Proc>(&name)))
