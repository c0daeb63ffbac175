#pragma once

#include "tables/PDModelTable.h"

namespace vx::core {

class PdPage;

// Annotations: the dictionaries of a page's Annots array, handled as CosObj values.
class PdAnnotations {
public:
    static int Count(PdPage& page);
    static PDAnnot At(PdPage& page, int index);
    // -1 when the annotation is not on the page.
    static int IndexOf(PdPage& page, PDAnnot annot);
    // index -1 (or any index past the end) adds at the end; announced with 22.
    static void Add(PdPage& page, int index, PDAnnot annot);
    // Announced with 23 before and 78 after.
    static void Remove(PdPage& page, int index);
    // A new annotation dictionary, not yet on the page.
    static PDAnnot Create(PdPage& page, Atom subtype, const ASDoubleRect& rect);

    static bool IsValid(PDAnnot annot);
    static Atom Subtype(PDAnnot annot);
    static ASInt32 Flags(PDAnnot annot);
    static void SetFlags(PDAnnot annot, ASInt32 flags);
    static ASDoubleRect Rect(PDAnnot annot);
    static void SetRect(PDAnnot annot, const ASDoubleRect& rect);
    // Opens or closes the pop-up, or the annotation itself when it has none.
    static void SetOpen(PDAnnot annot, bool open);
};

}  // namespace vx::core
