// Draws one page of a core document, with its annotations' appearances, into a rectangle of a
// device context, or one form XObject into a rectangle. The geometry and the choice of
// annotations are done here; the core rasterises.
#pragma once

#include "tables/ViewerRecords.h"

class PageContentsDrawing {
public:
    // Which annotations are drawn besides the flags' choice: with subtypes, only those of the
    // listed subtypes; with annotations, in mode 0 only the listed ones, otherwise all but them.
    struct Filter {
        const Atom* subtypes = nullptr;
        ASInt32 subtypeCount = 0;
        bool bySubtype = false;
        const PDAnnot* annots = nullptr;
        ASInt32 annotCount = 0;
        ASInt32 mode = 0;
        bool byAnnot = false;
    };
    // Direct draws the content and each appearance straight into the device context (the
    // screen's choice of annotations); Context collects them in a render context first (the
    // printer's choice).
    enum class Mode { Direct, Context };

    // A core error is logged and raised again; the page is released and the device context's
    // state restored in any case.
    static void Draw(PDDoc doc, ASInt32 pageIndex, VxDC dc, const AVDevRect& window, ASInt16 rotation, Mode mode,
                     const Filter& filter);
    // The form's bounding box, through its matrix, fills the rectangle, top up. A form without
    // a readable box or with an empty one draws nothing.
    static void DrawForm(CosObj form, VxDC dc, const AVDevRect& window);

    // Page space to device space: the crop box fills the rectangle turned by `angle` degrees
    // (0, 90, 180, 270; any other angle maps page points as they are).
    static ASDoubleMatrix PageMatrix(const ASDoubleRect& cropBox, ASInt32 angle, const AVDevRect& window);
    // The page's rotation plus the extra rotation, within 0..359.
    static ASInt32 TotalAngle(ASInt32 pageRotation, ASInt32 extraRotation);
};
