// The Hand tool ("Hand"), the default tool: dragging the page scrolls it, a click on a web or
// e-mail address written in the page text opens it (through the URL access policy), Ctrl and
// the wheel zoom, and half a second of rest over text or an image lets it select as the Select
// tool does until the pointer has left them for as long. A right-click on the selection opens the
// selection's menu.
#pragma once

#include <string>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;
class CVxLinkFinder;

class CVxAVToolHand {
public:
    // Registers the tool (first of all, so it is the default tool) and its link finder.
    static void Register();
    static AVTool Record();

    // Opens an address the link finder found: http and https pages (a "www." address as http)
    // and mailto addresses, after the URL access policy allowed it; false otherwise.
    static bool OpenLink(const std::wstring& link);
    // Draws the form fields of the visible pages again (their look depends on the tool).
    static void InvalidateAnnotsOnPageView(AVPageView pageView);

private:
    static Atom GetType(AVTool tool);
    static void Activate(AVTool tool, ASBool persistent);
    static void Deactivate(AVTool tool);
    static ASBool DoClick(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount);
    static ASBool DoRightClick(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags,
                               ASInt16 clickCount);
    static ASBool AdjustCursor(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y);
    static ASBool DoKeyDown(AVTool tool, ASUns16 key, ASInt16 flags);
    static void MouseLeave(AVTool tool, AVPageView pageView);
    static ASBool HandleMouseWheelScroll(AVTool tool, AVPageView pageView, ASInt32 down, ASInt32 amount,
                                         ASInt16 flags);

    // Pans while a button is down; true when it handled the cursor update.
    static bool Pan(CVxAVPageView& view, ASInt32 x, ASInt32 y, bool down);
    // Switches the select mode on rest over text or images; true when the Select tool took the
    // cursor.
    static bool FollowSelectMode(CVxAVPageView& view, ASInt32 x, ASInt32 y);
    static void OnHoverTimer();
    static void OnDocClosing(AVDoc doc, void* clientData);
    static void OnAppShuttingDown(void* clientData);
    static void OnPreferenceChanged(const char* cabinet, const char* key, void* clientData);
};
