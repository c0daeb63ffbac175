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
    static constexpr int kFirstPage = 32852;
    static constexpr int kPreviousPage = 32853;
    static constexpr int kNextPage = 32855;
    static constexpr int kLastPage = 32856;
    static constexpr int kZoomStepIn = 32867;
    static constexpr int kZoomStepOut = 32869;
    static constexpr int kSinglePage = 32887;
    static constexpr int kOneColumn = 32888;
    static constexpr int kTwoColumns = 32889;
    static constexpr int kTwoPages = 32890;
    static constexpr int kActualSize = 33021;
    static constexpr int kFitPage = 33022;
    static constexpr int kFitWidth = 33023;
    static constexpr int kZoom6400 = 33048;
    static constexpr int kZoom25 = 33060;
    static constexpr int kRotateView = 33067;
    static constexpr int kPreviousView = 32857;
    static constexpr int kNextView = 32858;
    static constexpr int kZoomIn = 33013;
    static constexpr int kZoomOut = 33014;
    static constexpr int kZoomLast = 33015;
    static constexpr int kHandTool = 33092;
    static constexpr int kSelectLast = 33093;
    static constexpr int kSelectTool = 33094;
    static constexpr int kSnapshotTool = 33095;
    static constexpr int kClear = 57632;
    static constexpr int kClearAll = 57633;
    static constexpr int kCopy = 57634;
    static constexpr int kCut = 57635;
    static constexpr int kPaste = 57637;
    static constexpr int kSelectAll = 57642;
    static constexpr int kDelete = 33105;
    static constexpr int kShowGrid = 52;
    static constexpr int kSnapToGrid = 607;

    // Runs or updates the command `id`; the caller routes only these commands here.
    static void Execute(int id);
    static void Update(vx::fw::CommandState& state);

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
