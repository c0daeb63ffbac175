// "PDFEditWrite": colour-space objects made from documents, system fonts attached to fonts.
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "../VxHFT.h"
#include "PDContentTypes.h"

#define VX_PDFEDITWRITE_TABLE(X)                                                                  \
    /* Released with PDFEditRead_Release. */                                                      \
    X(PDFEditWrite_ColorSpaceCreateFromCosObj, 1, PDEColorSpace, (CosObj space))                  \
    X(PDFEditWrite_FontSetSysFont, 2, void, (PDEFont font, PDSysFont sysFont))

VX_PDFEDITWRITE_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kPDFEditWriteTableSlots[] = {VX_PDFEDITWRITE_TABLE(VX_SLOT_OF)};
