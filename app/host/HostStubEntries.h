// The entries of the host's stub slots, and the stand-in every slot holds until its entry is put in.
#pragma once

#include <cstdint>

// Raises the general error 0x40000001 through the core: a program that links only part of the
// host (a test) makes no null call through a slot it left out.
void HostEntryNotBuilt();
intptr_t HostStubReturnZero();
void HostStubDoNothing();
