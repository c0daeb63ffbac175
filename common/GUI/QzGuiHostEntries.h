// The "ZevaDori" host entries the common library's windows call, by slot.
#pragma once

#include "VxHFT.h"
#include "VxTypes.h"
#include "tables/ViewerRecords.h"

namespace qzhost {
// Each row gives an entry's name, slot, result type and parenthesised parameter list; the
// parentheses keep its commas from splitting the macro argument. Slot and signature must agree
// with the host's table, since the call is made by slot and a mismatch is not caught here.
#define VX_QZ_GUI_HOST_ENTRIES(X)                                                                       \
    X(AVAppDrawPageContentsToWindow_Internal, 608, void,                                                \
      (PDDoc doc, ASInt32 pageIndex, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom, \
       ASInt16 rotation, ASInt32 reserved))                                                             \
    X(AVAppGetPreferenceCab_Internal, 551, Cab, (const char* name))                                    \
    X(AVAppLogUsageAction_Internal, 726, void, (const char* action, ASInt32 code))                     \
    X(AVAlertNoteW_Internal, 804, void, (ASText message))                                             \
    X(AVAlertWithParams_Internal, 370, ASInt32, (AVAlertParams * params))
// Expands every row into a declaration that callers pass to QZ_CALL.
VX_QZ_GUI_HOST_ENTRIES(VX_DECLARE_ENTRY)
}  // namespace qzhost
