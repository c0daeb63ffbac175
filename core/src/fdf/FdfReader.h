#pragma once

#include <string>

#include <mupdf/fitz.h>

#include "VxTypes.h"

namespace vx::core {

class CoreFile;

// Reads the one thing the core keeps of an FDF file: the /F entry naming the document
// its form data belongs to. MuPDF has no FDF type, but an FDF is PDF syntax, and MuPDF's repair
// reads past its "%FDF" header.
class FdfReader {
public:
    // 0 with the target's PDF string in `target` (empty when the FDF names none), or the code of
    // the failure; a file without an FDF dictionary is of an unsupported type.
    static ASErrorCode ReadTarget(fz_context* ctx, CoreFile& file, std::string& target);
};

}  // namespace vx::core
