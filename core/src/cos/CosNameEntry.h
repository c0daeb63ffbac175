#pragma once

#include <mupdf/pdf.h>

#include "VxTypes.h"

namespace vx::core {

// The name under a key of a dictionary handle.
class CosNameEntry {
public:
    // "" when the entry is missing or not a name.
    static const char* Text(CosObj dict, pdf_obj* key);
    // kNoAtom when the entry is missing or not a name.
    static Atom AtomOf(CosObj dict, pdf_obj* key);
};

}  // namespace vx::core
