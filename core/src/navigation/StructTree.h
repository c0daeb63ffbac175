#pragma once

#include "VxTypes.h"

namespace vx::core {

class PdDocument;

// The logical structure tree: the catalog's "StructTreeRoot" and elements whose "K" holds one
// kid or an array of kids (elements, marked-content ids or references).
class StructTree {
public:
    // The null object when the document has none.
    static CosObj Root(PdDocument& doc);
    static void RemoveRoot(PdDocument& doc);
    static ASInt32 KidCount(CosObj element);
    static CosObj Kid(CosObj element, ASInt32 index);
    // The ID's length; as much of it as fits goes into the buffer.
    static ASInt32 Id(CosObj element, char* buffer, ASInt32 size);
    // Removes every kid that is the given object (the same object or the same marked-content id).
    static void RemoveKid(CosObj element, CosObj kid);
};

}  // namespace vx::core
