// "PDSRead": the document's logical structure tree, read. Elements and the root are their
// dictionaries.
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "../VxHFT.h"

typedef CosObj PDSTreeRoot;
typedef CosObj PDSElement;

#define VX_PDSREAD_TABLE(X)                                                                      \
    X(PDSRead_GetStructTreeRoot, 1, ASBool, (PDDoc doc, PDSTreeRoot * root))                     \
    X(PDSRead_StructTreeRootGetKidCount, 2, ASInt32, (PDSTreeRoot root))                         \
    X(PDSRead_StructTreeRootGetKid, 3, void, (PDSTreeRoot root, ASInt32 index, PDSElement * kid)) \
    X(PDSRead_ElementGetKidCount, 4, ASInt32, (PDSElement element))                              \
    /* The ID's length; the buffer gets as much as fits (not terminated) */                      \
    X(PDSRead_ElementGetID, 5, ASInt32, (PDSElement element, char* buffer, ASInt32 size))

VX_PDSREAD_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kPDSReadTableSlots[] = {VX_PDSREAD_TABLE(VX_SLOT_OF)};
