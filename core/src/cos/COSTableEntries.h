#pragma once

#include "VxHFT.h"

namespace vx::core {

// The entries of "COS": objects of a document over MuPDF's pdf_obj.
class COSTableEntries {
public:
    static void Fill(HFT table);
};

}  // namespace vx::core
