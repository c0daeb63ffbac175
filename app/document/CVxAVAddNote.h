// "Add Note" of the Hand tool's context menu: the annotation plug-in ("Annots" table) makes a
// note at the point of the last right-click, and the new note is one undoable step. Without that
// plug-in the command is disabled.
#pragma once

#include "VxTypes.h"

class CVxAVAddNote {
public:
    // The right-click that opened the menu, in the front page view's device space.
    static void RememberPoint(ASInt32 x, ASInt32 y);
    // The plug-in is there and the front document lets annotations be added.
    static bool CanAddNote();
    static void OnAddNote();
};
