// Annotations under the built-in tools: a click or right-click on one gives it the focus and
// then goes to its annotation handler, the pointer entering and leaving one and resting on it is
// told to its handler, keys go to the annotation selection (arrows move it) and to the focus
// annotation's handler, and Tab and Shift+Tab move the focus through the annotations.
#pragma once

#include "VxTypes.h"
#include "tables/PDModelTable.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

class CVxAVToolAnnots {
public:
    enum ClickResult {
        kNoAnnot,   // no annotation at the point
        kHandled,   // the handler took the click, or the focus could not be given up
        kRefused,   // the handler's click procedure answered no
        kNoProc,    // the annotation's handler has no such procedure
    };

    static ClickResult Click(CVxAVPageView& view, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount, Atom tool,
                             bool right);
    // A right-click of the Hand and Snapshot tools: to the annotation at the point, else the
    // tool's menu (none in full-screen mode). The point is kept for Add Note.
    static ASBool RightClickOrMenu(CVxAVPageView& view, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount,
                                   Atom tool, const char* menu);
    // Arrow keys move the annotation selection, then the focus annotation's handler gets the key.
    static bool KeyDown(CVxAVPageView& view, ASUns16 key, ASInt16 flags);
    // Tab (forward) or Shift+Tab to the next annotation that takes the focus; false, so that the
    // keyboard moves on out of the page, when there is none to go to.
    static bool MoveFocus(CVxAVPageView& view, bool forward);
    // Enter and leave for the hovered annotation; true when its handler set the cursor.
    static bool AdjustCursor(CVxAVPageView& view, ASInt32 x, ASInt32 y);
    // The wheel over an annotation goes to its handler first; true when the handler took it.
    static bool Wheel(CVxAVPageView& view, ASInt32 down, ASInt32 amount);
    // The focus annotation wins inside its rectangle (right and bottom edges excluded).
    static bool IsAnnotAtPoint(CVxAVPageView& view, ASInt32 x, ASInt32 y, PDAnnot* annot);
    // The hovered annotation is forgotten (a document closes).
    static void ForgetHovered();

private:
    // Where the focus annotation stands: its page and index, or the current page and -1.
    static void FocusPlace(CVxAVPageView& view, PDAnnot focus, ASInt32* page, ASInt32* index);
    // The next candidate after (page, index); false when the search came round without one.
    static bool NextCandidate(CVxAVPageView& view, bool forward, bool hadFocus, ASInt32 startPage, ASInt32 startIndex,
                              ASInt32* page, ASInt32* index, ASInt32* pagesLeft, PDAnnot* annot);
};
