// The Snapshot tool ("Snapshot"): the user drags a rectangle, the page is rendered into a
// bitmap of that area as the view shows it, the bitmap goes to the clipboard, the area flashes
// and a note (which the user can switch off) says so.
#pragma once

#include <wx/image.h>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

class CVxAVToolSnapshot {
public:
    static void Register();
    static AVTool Record();

    // The working page as the view shows it within the device rectangle; areas outside the page
    // stay transparent.
    static wxImage RenderArea(CVxAVPageView& view, const AVDevRect& area);

private:
    static Atom GetType(AVTool tool);
    static void DoNothing(AVTool tool, ASBool persistent);
    static ASBool DoClick(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount);
    static ASBool DoRightClick(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags,
                               ASInt16 clickCount);
    static ASBool AdjustCursor(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y);
    static void Snapshot(CVxAVPageView& view, ASInt32 x, ASInt32 y);
    static void FlashRects(CVxAVPageView& view, const AVDevRect& rect);
    static void ConfirmCopy();
};
