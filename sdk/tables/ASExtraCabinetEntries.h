// "ASExtra" cabinet entries the preference store calls that ASExtraTable.h does not list yet.
// Proposed slots, next free after ASExtraTable.h's; move them into VX_ASEXTRA_TABLE when the
// core serves them (a second declaration of a name fails to compile, so a clash shows at once).
#pragma once

#include "ASExtraTable.h"

#define VX_ASEXTRA_CABINET_TABLE(X)                                                                    \
    X(ASExtra_CabGetType, 19, ASInt32, (Cab cab, const char* key))                                     \
    X(ASExtra_CabGetAtom, 20, Atom, (Cab cab, const char* key, Atom defaultValue))                     \
    X(ASExtra_CabGetKind4Value, 21, const char*, (Cab cab, const char* key))                           \
    X(ASExtra_CabGetKind10Value, 22, const void*, (Cab cab, const char* key, ASInt32* size))           \
    X(ASExtra_CabLoadFromRegistry, 23, Cab, (const char* keyPath, const char* olderKeyPath))           \
    X(ASExtra_CabStoreToRegistry, 24, ASBool, (Cab cab, const char* keyPath))

VX_ASEXTRA_CABINET_TABLE(VX_DECLARE_ENTRY)
