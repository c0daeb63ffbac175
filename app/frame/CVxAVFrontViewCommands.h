// The view commands the main window runs on the front document's page view: page layouts, fit
// and zoom presets, the zoom buttons' steps, rotation, going to the first, previous, next and
// last page, and full screen. The documents' own page-view commands take them over once they
// exist.
#pragma once

#include "CVxAVFrameRoute.h"
#include "VxTypes.h"
#include "model/CommandState.h"

class CVxAVFullScreen;
class CVxAVPageView;

class CVxAVFrontViewCommands {
public:
    explicit CVxAVFrontViewCommands(CVxAVFullScreen& fullScreen) : m_fullScreen(fullScreen) {}

    static bool Handles(CVxAVFrameRoute route);
    void Execute(CVxAVFrameRoute route, int id);
    void Update(CVxAVFrameRoute route, vx::fw::CommandState& state) const;
    // Null without a front document.
    static CVxAVPageView* FrontView();
    // The layout mode a layout command sets; the facing layouts follow the preference for
    // page 1 standing alone.
    static ASInt16 LayoutModeOf(int id);

private:
    void GoTo(int id, CVxAVPageView& view);

    CVxAVFullScreen& m_fullScreen;
};
