// The few "ZevaDori" host entries the common library calls, by slot.
#pragma once

#include "VxHFT.h"

namespace qzhost {
#define VX_QZ_HOST_ENTRIES(X)                                \
    X(AVAppGetLanguage_Internal, 8, void, (char* out))       \
    X(AVAppGetName_Internal, 9, Atom, ())                    \
    X(AVAppGetPreferenceCab_Internal, 551, Cab, (const char* name))
VX_QZ_HOST_ENTRIES(VX_DECLARE_ENTRY)
}  // namespace qzhost
