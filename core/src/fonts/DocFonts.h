#pragma once

#include <vector>

#include "VxTypes.h"

namespace vx::core {

class PdDocument;

// The fonts a document's pages use: those of the pages' resources and of the form XObjects
// they draw, nested forms included; each font once, however often it is used.
class DocFonts {
public:
    static std::vector<CosObj> Of(PdDocument& doc, ASInt32 firstPage, ASInt32 lastPage);
    // The base font name, "" when it has none.
    static const char* BaseName(CosObj font);
    static Atom Subtype(CosObj font);
    // A font program is embedded in the font or, for a composite font, in its descendant.
    static bool IsEmbedded(CosObj font);
};

}  // namespace vx::core
