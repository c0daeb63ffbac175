#pragma once

#include <mupdf/pdf.h>

#include "VxTypes.h"

namespace vx::core {

// Whether a handle still stands for a dictionary (with a name under nameKey when one is given);
// the null object and handles of destroyed objects or closed documents do not.
class LiveDict {
public:
    static bool Is(CosObj obj, pdf_obj* nameKey = nullptr);
};

}  // namespace vx::core
