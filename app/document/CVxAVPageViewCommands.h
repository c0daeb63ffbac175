// The view commands of the active document's page view: actual size, fit page, fit width (Ctrl+1,
// Ctrl+0, Ctrl+2), the tools (Hand Ctrl+H, Select Ctrl+G, Snapshot Ctrl+Shift+G, Zoom in and out
// Ctrl+J and Ctrl+K), the edit commands on the document's selection (copy, select all, clear),
// going back and forward in the view history, rotate view (Ctrl+Shift+plus), the page layouts, going to the first,
// previous, next and last page, the zoom presets and the zoom buttons' steps (Ctrl+plus,
// Ctrl+minus). Plain handlers without state; each does nothing without an active document.
#pragma once

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

namespace vx::fw {
class CommandState;
}  // namespace vx::fw

class CVxAVPageViewCommands {
public:
    // Runs or updates the command `id`; the caller routes only these commands here.
    static void Execute(int id);
    static void Update(vx::fw::CommandState& state);

    // Add Note: the annotation plug-in makes a note where the pointer is in the front page view.
    static void OnAddNoteID();
    // Back (previous view) or forward (next view) in the front document's view history.
    static void GoBackForward(int id);
    // Zoom type 0 (actual size: 100 %), 1 (fit page) or 2 (fit width).
    static void SetFit(ASInt32 zoomType);
    // Turns the view by the degrees, kept within 0 to 270.
    static void SetRotation(ASInt16 degrees);
    // The type atom of the tool a tool command (Hand, Select, Snapshot) makes active.
    static Atom ToolTypeOf(int id);
    // The command that shows the tool as active; 0 for other tools.
    static int CommandOfTool(AVTool tool);
    // Shows or hides the grid; turns snapping to it on (after asking to switch the typing tool's
    // alignment help off) or off.
    static void ToggleGrid();
    static void ToggleSnapToGrid();
    // The layout mode a layout command sets; the facing layouts follow the preference for page 1
    // standing alone.
    static ASInt16 LayoutModeOf(int id);
};
