// "ZevaDori" entries of the page view and the main window that the host's notification
// handlers call; the parts of the program that build them fill their slots. A slot whose entry
// is not built yet gives null, and the handler passes that step over.
#pragma once

#include "HostStubEntries.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace neighbour {
#define VX_NEIGHBOUR_ENTRIES(X)                                                                  \
    X(AVAppBeginFullScreen_Internal, 33, ASBool, (const AVColorValue* background))                \
    X(AVAppEndFullScreen_Internal, 34, void, ())                                                 \
    X(AVAppIsFullScreen_Internal, 35, ASBool, ())                                                \
    X(AVDocPerformAction_Internal, 67, void, (AVDoc doc, PDAction action))                       \
    X(AVPageViewZoomTo_Internal, 119, void, (AVPageView pageView, ASInt32 zoomType, double zoom)) \
    X(AVPageViewDrawNow_Internal, 128, void, (AVPageView pageView))                              \
    X(AVPageViewSetLayoutMode_Internal, 245, void, (AVPageView pageView, ASInt16 mode))          \
    X(AVPageViewInvalidateRect_Internal, 408, void, (AVPageView pageView, AVDevRect* rect)) \
    X(AVDocGetSelectionType_Internal, 56, Atom, (AVDoc doc))                                     \
    X(AVDocClearSelection_Internal, 60, ASBool, (AVDoc doc, ASBool highlight))                   \
    X(AVToolGetType_Internal, 181, Atom, (AVTool tool))                                          \
    X(AVPageViewUseDestInfo_Internal, 258, void, (AVPageView pageView, const PageViewDestInfo* info)) \
    X(AVPageViewGetViewRotation_Internal, 642, ASInt16, (AVPageView pageView))                   \
    X(AVPageViewSetViewRotation_Internal, 643, void, (AVPageView pageView, ASInt16 degrees))
VX_NEIGHBOUR_ENTRIES(VX_DECLARE_ENTRY)
#define VX_NEIGHBOUR_SLOT_CHECK(name, slot, ret, params) \
    static_assert(vx::SlotOfEntry(kZevaDoriSlotNames, #name) == slot, #name " has another slot");
VX_NEIGHBOUR_ENTRIES(VX_NEIGHBOUR_SLOT_CHECK)
#undef VX_NEIGHBOUR_SLOT_CHECK
}  // namespace neighbour

template <class Proc>
Proc HostNeighbourEntry(int slot)
{
    return IsZevaDoriEntryBuilt(slot) ? reinterpret_cast<Proc>(gZevaDoriHFT.table[slot]) : nullptr;
}
// The built entry, or null: if (auto zoom = VX_NEIGHBOUR(AVPageViewZoomTo_Internal)) zoom(view, 1, 1.0);
#define VX_NEIGHBOUR(name) HostNeighbourEntry<neighbour::name##_Proc>(neighbour::name##_Slot)
