// The Zoom tool ("Zoom"): a click zooms in or out one step around the clicked point (Ctrl
// turns the tool's mode round for the click); a rectangle dragged while zooming in is fitted
// into the window. The step is shared with the Hand tool's Ctrl + wheel and the zoom commands.
#pragma once

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

class CVxAVToolZoom {
public:
    static constexpr ASInt16 kZoomIn = 1;
    static constexpr ASInt16 kZoomOut = 2;

    static void Register();

    static ASInt16 GetZoomToolMode();
    // False, and nothing changes, for a mode other than kZoomIn and kZoomOut.
    static bool SetZoomToolMode(ASInt16 mode);

    // One zoom step (or, zooming in, a dragged rectangle) at the device point; `drag` lets the
    // user drag out a rectangle first.
    static void ZoomViewByStep(CVxAVPageView& view, bool zoomIn, ASInt32 x, ASInt32 y, bool drag = true);
    // The zoom a dragged device rectangle of that size sets from zoom z in an aperture of that
    // size; none for a rectangle of 5 pixels or less either way (a click).
    static bool RectangleZoom(double z, ASInt32 rectWidth, ASInt32 rectHeight, ASInt32 apertureWidth,
                              ASInt32 apertureHeight, double& zoom);

private:
    static Atom GetType(AVTool tool);
    static void Activate(AVTool tool, ASBool persistent);
    static ASBool DoClick(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount);
    static ASBool DoRightClick(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags,
                               ASInt16 clickCount);
    static ASBool AdjustCursor(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y);
    static ASBool DoKeyDown(AVTool tool, ASUns16 key, ASInt16 flags);
};
