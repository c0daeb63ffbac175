// The program's own handler of comments (markup and free-text annotations), so that they can be
// selected without an annotation plug-in: the annotation that takes the focus is selected (Shift
// adds it to the selection), dragging it moves the selection, Delete removes the selection. A
// plug-in that registers a handler of the same subtype later takes its place.
#pragma once

#include <cstdint>

#include "VxTypes.h"
#include "tables/PDModelTable.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

class CVxAVAnnotHandlerSelect {
public:
    // Registers one handler for each comment subtype (start-up).
    static void Register();

private:
    static Atom GetType(AVAnnotHandler handler);
    static ASBool Query(AVAnnotHandler handler, PDAnnot annot, AVPageView pageView, ASInt32 operation, intptr_t value);
    static ASBool Perform(AVAnnotHandler handler, PDAnnot annot, AVPageView pageView, ASInt32 operation,
                          intptr_t value);
    static ASBool DoClick(AVAnnotHandler handler, PDAnnot annot, AVPageView pageView, AVAnnotEventRecord* event);
    static ASBool DoKeyDown(AVAnnotHandler handler, PDAnnot annot, AVPageView pageView, ASUns16 key, ASInt16 flags);
    // The annotation joins the selection (add) or becomes all of it.
    static void Select(CVxAVPageView& view, PDAnnot annot, bool add);
    // Follows the pointer while the button is down and moves the selection by the distance.
    static void DragSelection(CVxAVPageView& view, PDAnnot annot, ASInt32 x, ASInt32 y);
};
