// The Select tool ("Select"): a press on text sweeps a text selection (a second, third and
// fourth click select a word, a line and more), a press on an image selects it, and a drag over
// empty page space selects the text inside the rectangle. Escape drops the selection. The Hand
// tool hands its clicks and cursor to this tool while it selects.
#pragma once

#include <wx/gdicmn.h>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

class CVxAVToolSelect {
public:
    // What lies at a point: nothing, text (or an image), or the current selection.
    enum Hit : ASInt32 { kNothing = 0, kContent = 1, kSelection = 2 };

    static void Register();
    static AVTool Record();

    static ASInt32 GetTextAtPoint(CVxAVPageView& view, ASInt32 x, ASInt32 y);
    static ASInt32 GetImageAtPoint(CVxAVPageView& view, ASInt32 x, ASInt32 y);
    // Counts a click: 1 to 4, a fifth quick click counts as the third; the count falls back to 0
    // 300 ms after the last click, and to 1 for a click in another view or farther away than the
    // toolkit's double-click distance. A click the toolkit counts as a double click counts at least 2.
    static ASInt16 CountClick(CVxAVPageView& view, const wxPoint& at, ASInt16 toolkitCount);

    static void Activate(AVTool tool, ASBool persistent);
    static void Deactivate(AVTool tool);
    static ASBool DoClick(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount);
    static ASBool DoRightClick(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags,
                               ASInt16 clickCount);
    static ASBool AdjustCursor(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y);
    static ASBool DoKeyDown(AVTool tool, ASUns16 key, ASInt16 flags);

private:
    static Atom GetType(AVTool tool);
    static ASBool Click(CVxAVPageView& view, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 count);
    static void SelectText(CVxAVPageView& view, ASInt32 x, ASInt32 y, ASInt16 count);
    static void SelectInRectangle(CVxAVPageView& view, ASInt32 x, ASInt32 y);
    static void SelectImage(CVxAVPageView& view, ASInt32 x, ASInt32 y);
    // The preference choosing images over text where both lie, turned round by Shift.
    static bool ImagesFirst(ASInt16 flags);
};
