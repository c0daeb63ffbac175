// Puts an entry into its slots after checking it against its typed declaration.
#pragma once

#include <type_traits>

#include "HostTables.h"

#define VX_SET_TYPED_ENTRY(table, entry)                                                      \
    do {                                                                                      \
        static_assert(std::is_same_v<decltype(&entry), entry##_Proc>, #entry " has the wrong type"); \
        VX_SET_HOST_ENTRY(table, entry);                                                      \
    } while (0)
