// The core's cabinet entries, for the "ASExtra" table. Null cabinets, keys and values raise a
// bad-parameter error, except in destroy. Getters give the default (or null) when the key is
// missing or holds another type.
#pragma once

#include "CabinetValueType.h"
#include "VxTypes.h"

namespace vx::core {

Cab ASExtra_CabNew();
// Destroying a sub-cabinet takes it out of its parent first.
void ASExtra_CabDestroy(Cab cab);
Cab ASExtra_CabDup(Cab cab);
void ASExtra_CabCopy(Cab source, Cab destination);
void ASExtra_CabMakeEmpty(Cab cab);

ASBool ASExtra_CabKnown(Cab cab, const char* key);
void ASExtra_CabRemove(Cab cab, const char* key);
// A CabinetValueType; kCabTypeNone for a missing key.
ASInt32 ASExtra_CabGetType(Cab cab, const char* key);

ASBool ASExtra_CabGetBool(Cab cab, const char* key, ASBool defaultValue);
void ASExtra_CabPutBool(Cab cab, const char* key, ASBool value);
ASInt32 ASExtra_CabGetInt(Cab cab, const char* key, ASInt32 defaultValue);
void ASExtra_CabPutInt(Cab cab, const char* key, ASInt32 value);
double ASExtra_CabGetDouble(Cab cab, const char* key, double defaultValue);
void ASExtra_CabPutDouble(Cab cab, const char* key, double value);
Atom ASExtra_CabGetAtom(Cab cab, const char* key, Atom defaultValue);

// Owned by the cabinet.
ASText ASExtra_CabGetText(Cab cab, const char* key);
// The cabinet takes the text.
void ASExtra_CabPutText(Cab cab, const char* key, ASText value);
// The cabinet takes the block (from AS_MemAlloc) of size bytes.
void ASExtra_CabPutBinary(Cab cab, const char* key, void* block, ASInt32 size);

// Owned by the parent.
Cab ASExtra_CabGetCab(Cab cab, const char* key);
// The parent takes the sub-cabinet; one that already has a parent, or that is the cabinet itself
// or one of its ancestors, is refused with a bad-parameter error and stays the caller's.
void ASExtra_CabPutCab(Cab cab, const char* key, Cab value);
// The sub-cabinet leaves the parent and belongs to the caller; null when there is none.
Cab ASExtra_CabDetachCab(Cab cab, const char* key);

// A count that changes whenever the cabinet or one inside it changes (equal counts: no change).
ASInt32 ASExtra_CabChangeCount(Cab cab);

// Kind 4: the 8-bit string, owned by the cabinet.
const char* ASExtra_CabGetKind4Value(Cab cab, const char* key);
// Kind 10: the binary block, owned by the cabinet; its size goes to *size when size is not null.
const void* ASExtra_CabGetKind10Value(Cab cab, const char* key, ASInt32* size);

// A new root cabinet from the current user's key; the older key is read only when the current
// one is absent (it may be null or empty). Neither key: an empty cabinet.
Cab ASExtra_CabLoadFromRegistry(const char* keyPath, const char* olderKeyPath);
// Replaces the key's subtree with the cabinet in one write; false when the store refused it.
ASBool ASExtra_CabStoreToRegistry(Cab cab, const char* keyPath);

}  // namespace vx::core
