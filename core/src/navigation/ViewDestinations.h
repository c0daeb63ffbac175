#pragma once

#include <mupdf/pdf.h>

#include "VxTypes.h"

namespace vx::core {

class CosAccess;
class PdDocument;

// View destinations are arrays [page /Fit …]; a destination dictionary stands for its "D", a
// name or string for the named destination it names.
class ViewDestinations {
public:
    struct Attrs {
        ASInt32 page = -1;
        Atom fitType = kNoAtom;
        ASDoubleRect rect;
        double zoom = 0;
    };

    // page: null takes pageNumber.
    static CosObj Create(PdDocument& doc, PdDocument* pageDoc, pdf_obj* page, Atom fitType, const ASDoubleRect& rect,
                         double zoom, ASInt32 pageNumber);
    static Attrs AttrsOf(CosObj dest);
    // One-based, 0 when the destination leads to no page of the document.
    static ASInt32 PageNumber(CosObj dest, PdDocument& doc);
    static CosObj FindNamed(PdDocument& doc, CosObj name);
    // The destination array an action's "D" or a named destination leads to, or the null object.
    static CosObj Resolved(CosAccess& access, pdf_obj* dest);

private:
    // The value a name or string names, or null; inside MuPDF's guard.
    static pdf_obj* NamedDest(fz_context* ctx, pdf_document* doc, pdf_obj* name);
};

}  // namespace vx::core
