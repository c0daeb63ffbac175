// "PDSysFont": the fonts installed on the system.
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "../VxHFT.h"
#include "PDContentTypes.h"

#define VX_PDSYSFONT_TABLE(X)                                                                     \
    X(PDSysFont_Enum, 1, void, (PDSysFontEnumProc proc, void* clientData))                        \
    /* The installed font nearest to the attributes' name, weight and style; null when none. */   \
    X(PDSysFont_Find, 2, PDSysFont, (const PDEFontAttrs* attrs, ASInt32 size, ASInt32 flags))     \
    X(PDSysFont_GetName, 3, Atom, (PDSysFont font))                                               \
    X(PDSysFont_AcquireInfo, 4, PDSysFontInfo*, (PDSysFont font))                                 \
    X(PDSysFont_ReleaseInfo, 5, void, (PDSysFontInfo * info))

VX_PDSYSFONT_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kPDSysFontTableSlots[] = {VX_PDSYSFONT_TABLE(VX_SLOT_OF)};
