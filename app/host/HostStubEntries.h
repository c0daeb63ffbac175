// Entries that stand in host-table slots whose real entry does not exist (yet).
#pragma once

#include <cstdint>

// Raises the general error 0x40000001 through the core, so no slot is ever a null call.
void HostEntryNotBuilt();
intptr_t HostStubReturnZero();
void HostStubDoNothing();

// Whether the published "ZevaDori" table holds a real entry in the slot: the host's own calls
// into neighbours that are not built yet leave them out instead of raising.
bool IsZevaDoriEntryBuilt(int slot);
