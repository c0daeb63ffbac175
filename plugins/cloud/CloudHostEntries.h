// "ZevaDori" entries of ribbon elements the plug-in makes, by slot: buttons, the tab-row button
// and the element release. Called through QZ_CALL, so an entry the host does not serve fails
// like a raised error inside the caller's guard.
#pragma once

#include "VxHFT.h"
#include "tables/ZevaDoriEntries.h"

namespace cloudhost {
#define VX_CLOUD_HOST_ENTRIES(X)                                                                            \
    X(AVRibbonButtonSetSmallImage_Internal, 582, void, (AVRibbonElement button, AVRibbonImageList list, ASInt32 index)) \
    X(AVRibbonButtonSetLargeImage_Internal, 583, void, (AVRibbonElement button, AVRibbonImageList list, ASInt32 index)) \
    X(AVRibbonButtonNewWithASText_Internal, 809, AVRibbonElement, (ASText label, ASInt32 image, ASInt32 commandId)) \
    X(AVRibbonButtonSetToolTipTextWithASText_Internal, 810, void, (AVRibbonElement button, ASText text))     \
    X(AVRibbonButtonSetDescriptionWithASText_Internal, 811, void, (AVRibbonElement button, ASText text))     \
    X(AVRibbonTabButtonNewWithASText_Internal, 854, AVRibbonElement, (ASText label, AVRibbonIcon icon, ASInt32 commandId)) \
    X(AVRibbonTabButtonSetTextWithASText_Internal, 855, void, (AVRibbonElement button, ASText text, AVRibbonIcon icon)) \
    X(AVRibbonTabButtonUpdateHighlight_Internal, 857, void, (AVRibbonElement button, ASInt32 x, ASInt32 y))  \
    X(AVRibbonElementDestroy_Internal, 867, void, (void* object))
VX_CLOUD_HOST_ENTRIES(VX_DECLARE_ENTRY)
}  // namespace cloudhost
