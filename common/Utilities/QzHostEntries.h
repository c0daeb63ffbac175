// The few "ZevaDori" host entries the common library calls, by slot.
#pragma once

#include "VxHFT.h"
#include "VxTableCells.h"
#include "tables/PDModelTable.h"
#include "tables/ViewerRecords.h"

namespace qzhost {
#define VX_QZ_HOST_ENTRIES(X)                                \
    X(AVAppGetLanguage_Internal, 8, void, (char* out))       \
    X(AVAppGetActiveDoc_Internal, 12, AVDoc, ())             \
    X(AVDocGetSelectionType_Internal, 56, Atom, (AVDoc doc)) \
    X(AVDocClearSelection_Internal, 60, ASBool, (AVDoc doc, ASInt32 highlight)) \
    X(AVDocFromPDDoc_Internal, 358, AVDoc, (PDDoc doc))     \
    X(AVAppGetName_Internal, 9, Atom, ())                    \
    X(AVAppGetPreferenceCab_Internal, 551, Cab, (const char* name)) \
    X(AVAppGetCancelProc_Internal, 10, AVCancelProc, (void** clientData)) \
    X(AVAppGetDocProgressMonitor_Internal, 15, ProgressMonitorProcs*, (void** clientData)) \
    X(AVDocClose_Internal, 47, ASBool, (AVDoc doc, ASBool noSave)) \
    X(AVDocGetPDDoc_Internal, 48, PDDoc, (AVDoc doc)) \
    X(AVSysGetStandardCursor_Internal, 160, AVCursor, (ASInt32 cursorId)) \
    X(AVSysSetCursor_Internal, 161, void, (AVCursor cursor)) \
    X(AVSysGetCursor_Internal, 162, AVCursor, ())
VX_QZ_HOST_ENTRIES(VX_DECLARE_ENTRY)

// True when the host table is bound and serves the slot; without a host the library goes on
// without what the entry would add (progress, cursors).
inline bool HostServes(int slot)
{
    return gZevaDoriHFT.table && gZevaDoriHFT.version != 0 && gZevaDoriHFT.table[slot];
}
}  // namespace qzhost
