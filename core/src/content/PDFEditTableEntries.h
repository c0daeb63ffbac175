#pragma once

#include "VxHFT.h"

namespace vx::core {

// The "PDFEditRead" and "PDFEditWrite" tables: page elements, images, colour spaces, fonts.
class PDFEditTableEntries {
public:
    static void FillRead(HFT table);
    static void FillWrite(HFT table);
};

}  // namespace vx::core
