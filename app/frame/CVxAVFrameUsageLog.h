// What the main window records of every command before it runs it: the text of the ribbon
// element that sent it in the usage log, with 1 for a click and 2 for a key or a control, and
// the element's name in the usage analytics. Undo and Redo only tell the usage log where the
// next record comes from, since the undo manager records the action itself; text typed into the
// page box, the zoom box and the find box is not recorded.
#pragma once

#include "model/CommandEvent.h"

class CVxAVRibbonBar;

class CVxAVFrameUsageLog {
public:
    static constexpr const wchar_t* kFindBoxLabel = L"Find Box";

    // The zoom tool's event names the zoom command last chosen with it.
    static void Record(const CVxAVRibbonBar& bar, const vx::fw::CommandEvent& event, int lastZoomCommand);
};
