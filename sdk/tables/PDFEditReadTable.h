// "PDFEditRead": content elements of a page (their boxes, matrices, images), colour spaces and fonts.
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "../VxHFT.h"
#include "PDContentTypes.h"

#define VX_PDFEDITREAD_TABLE(X)                                                                   \
    X(PDFEditRead_ElementGetBBox, 1, void, (PDEElement element, ASDoubleRect * box))              \
    /* From the element's own space (an image's unit square) to page space. */                   \
    X(PDFEditRead_ElementGetMatrix, 2, void, (PDEElement element, ASDoubleMatrix * matrix))       \
    X(PDFEditRead_ImageGetAttrs, 3, void, (PDEImage image, PDEImageAttrs * attrs, ASInt32 size))  \
    /* The image XObject; the null object for an inline image. */                                \
    X(PDFEditRead_ImageGetCosObj, 4, CosObj, (PDEImage image))                                    \
    X(PDFEditRead_ColorSpaceGetName, 5, Atom, (PDEColorSpace space))                              \
    X(PDFEditRead_FontGetAttrs, 6, void, (PDEFont font, PDEFontAttrs * attrs, ASInt32 size))      \
    X(PDFEditRead_FontGetSysFont, 7, PDSysFont, (PDEFont font))                                   \
    /* Frees what a PDFEditWrite entry made; elements and fonts stay the core's. */               \
    X(PDFEditRead_Release, 8, void, (void* object))

VX_PDFEDITREAD_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kPDFEditReadTableSlots[] = {VX_PDFEDITREAD_TABLE(VX_SLOT_OF)};
