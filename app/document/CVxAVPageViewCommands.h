// The view commands of the active document's page view: actual size, fit page, fit width (Ctrl+1,
// Ctrl+0, Ctrl+2), rotate view (Ctrl+Shift+plus), the page layouts, going to the first,
// previous, next and last page, the zoom presets and the zoom buttons' steps (Ctrl+plus,
// Ctrl+minus). Plain handlers without state; each does nothing without an active document.
#pragma once

#include "VxTypes.h"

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

    // Runs or updates the command `id`; the caller routes only these commands here.
    static void Execute(int id);
    static void Update(vx::fw::CommandState& state);

    // Zoom type 0 (actual size: 100 %), 1 (fit page) or 2 (fit width).
    static void SetFit(ASInt32 zoomType);
    // Turns the view by the degrees, kept within 0 to 270.
    static void SetRotation(ASInt16 degrees);
    // The layout mode a layout command sets; the facing layouts follow the preference for page 1
    // standing alone.
    static ASInt16 LayoutModeOf(int id);
};
