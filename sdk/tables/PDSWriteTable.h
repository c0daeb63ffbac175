// "PDSWrite": the document's logical structure tree, changed.
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "PDSReadTable.h"

#define VX_PDSWRITE_TABLE(X)                                                      \
    X(PDSWrite_ElementRemoveKid, 1, void, (PDSElement element, CosObj kid))       \
    X(PDSWrite_RemoveStructTreeRoot, 2, void, (PDDoc doc))

VX_PDSWRITE_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kPDSWriteTableSlots[] = {VX_PDSWRITE_TABLE(VX_SLOT_OF)};
