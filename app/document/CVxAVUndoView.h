// Shows what an undo action changed in the page view of the document it changed; the view keeps
// the page it showed. A failure is logged: the change itself stands.
#pragma once

#include "VxTypes.h"
#include "tables/PDModelTable.h"

class CVxAVUndoView {
public:
    // The annotation's rectangle on the page of the front document's view, redrawn at once.
    static void ShowAnnot(ASInt32 pageNum, PDAnnot annot);
    // The whole visible area of the view of the page's document.
    static void ShowPage(ASInt32 pageNum, PDDoc doc);
};
