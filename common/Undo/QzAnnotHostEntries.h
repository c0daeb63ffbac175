// The "ZevaDori" host entries the annotation selection and annotation undo call, by slot.
#pragma once

#include "VxHFT.h"
#include "VxTableCells.h"
#include "tables/AVExtraTable.h"
#include "tables/PDModelTable.h"
#include "tables/ViewerRecords.h"

namespace qzhost {
// Each row holds an entry's name, its slot number in the host table, its return type and its
// parameter list in parentheses, which keep the commas inside one macro argument. The row for slot
// 49, for example, describes a function that takes an AVDoc and returns an AVPageView. Slot and
// signature must both match the host's table, because the compiler cannot check them against it: a
// wrong number would call another function with these arguments. Rows are in ascending slot order,
// which makes a duplicate easy to spot. Every row except the last needs its trailing backslash,
// and a line comment inside the list would swallow the rows after it.
#define VX_QZ_ANNOT_HOST_ENTRIES(X)                                                                          \
    X(AVAppGetAnnotHandlerByType_Internal, 25, AVAnnotHandler, (Atom type))                                  \
    X(AVAppRegisterNotification_Internal, 41, void,                                                          \
      (ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData))                            \
    X(AVAppUnregisterNotification_Internal, 42, void,                                                        \
      (ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData))                            \
    X(AVDocGetPageView_Internal, 49, AVPageView, (AVDoc doc))                                                \
    X(AVDocGetSelection_Internal, 57, void*, (AVDoc doc))                                                    \
    X(AVDocSetSelection_Internal, 58, ASBool, (AVDoc doc, Atom type, void* data, ASBool highlight))         \
    X(AVPageViewGetPage_Internal, 110, PDPage, (AVPageView pageView))                                        \
    X(AVPageViewSetColor_Internal, 115, void, (AVPageView pageView, const AVColorValue* color))              \
    X(AVPageViewDrawNow_Internal, 128, void, (AVPageView pageView))                                          \
    X(AVSysGetModifiers_Internal, 157, ASInt16, ())                                                          \
    X(AVPageViewSetPageNum_Internal, 223, ASInt32, (AVPageView pageView, ASInt32 page))                      \
    X(AVPageViewInvalidateRect_Internal, 408, void, (AVPageView pageView, AVDevRect * rect))                 \
    X(AVPageViewDrawRectOutline_Internal, 410, void,                                                         \
      (AVPageView pageView, const AVDevRect* rect, ASInt32 width, const double* dashes, ASInt32 count))      \
    X(AVPageViewGetAnnotRect_Internal, 412, void, (AVPageView pageView, PDAnnot annot, AVDevRect * rect))    \
    X(AVPageViewRectToDevice_Internal, 413, void, (AVPageView pageView, const ASDoubleRect* rect, AVDevRect* out)) \
    X(AVPageViewDeviceRectToPage_Internal, 414, void, (AVPageView pageView, const AVDevRect* rect, ASDoubleRect* out)) \
    X(AVPageViewDevicePointToPage_Internal, 429, void, (AVPageView pageView, ASInt32 x, ASInt32 y, ASDoublePoint* point)) \
    X(AVPageViewPointToDevice_Internal, 440, void,                                                           \
      (AVPageView pageView, const ASDoublePoint* point, ASInt32* x, ASInt32* y))                            \
    X(AVDocGetActiveTool_Internal, 538, AVTool, (AVDoc doc))                                                 \
    X(AVUndoCancelSection_Internal, 626, ASInt32, ())                                                        \
    X(AVUndoAddCallback_Internal, 629, ASInt32,                                                              \
      (AVUndoProc undo, AVUndoProc redo, AVUndoFreeProc free, void* clientData))                             \
    X(AVPageViewInvalidateRectOutline_Internal, 630, void, (AVPageView pageView, const AVDevRect* rect, ASInt32 width)) \
    X(AVPageViewEnforceDraw_Internal, 694, void, (AVPageView pageView))                                      \
    X(AVUndoBeginSectionWithASText_Internal, 837, ASInt32, (ASText name))
// Applies the declaring macro once to each row. The expansion stands inside the namespace, so
// callers name an entry as qzhost::AVDocGetPageView_Internal together with the host table. A new
// entry needs only a new row above, with no second list to keep in step.
VX_QZ_ANNOT_HOST_ENTRIES(VX_DECLARE_ENTRY)
}  // namespace qzhost
