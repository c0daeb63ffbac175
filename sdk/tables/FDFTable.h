// "FDF": form data files and the document their data belongs to.
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "../VxHFT.h"

typedef struct _t_FDFDoc* FDFDoc;

#define VX_FDF_TABLE(X)                                                                                  \
    /* 0 with the FDF in doc, or the code of the failure (nothing raised); flags: 1, read */            \
    X(FDF_DocOpen, 1, ASErrorCode, (ASFileSys fileSys, ASPathName path, ASInt32 flags, FDFDoc * doc))    \
    X(FDF_DocClose, 2, void, (FDFDoc doc))                                                               \
    /* The target document's path as a PDF text string, a relative name resolved against the FDF's */ \
    /* folder (default file system only); returns its length, the buffer gets as much as fits and  */ \
    /* zeros behind it while there is room; null buffer: the length only                          */ \
    X(FDF_DocGetFilePath, 3, ASInt32, (FDFDoc doc, char* buffer, ASInt32 size))

VX_FDF_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kFDFTableSlots[] = {VX_FDF_TABLE(VX_SLOT_OF)};
