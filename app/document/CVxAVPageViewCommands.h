// The view commands of the active document's page view: first, previous, next and last page
// (which act as the keys Home, Left, Right and End in page mode), and those the program's
// default shortcuts reach: actual size, fit page, fit width (Ctrl+1, Ctrl+0, Ctrl+2) and
// rotate view (Ctrl+Shift+plus). Plain handlers without state; each does nothing without an
// active document.
#pragma once

#include "VxTypes.h"

namespace vx::fw {
class CommandRouter;
}  // namespace vx::fw

class CVxAVPageViewCommands {
public:
    static constexpr int kFirstPage = 32852;
    static constexpr int kPreviousPage = 32853;
    static constexpr int kNextPage = 32855;
    static constexpr int kLastPage = 32856;
    static constexpr int kActualSize = 33021;
    static constexpr int kFitPage = 33022;
    static constexpr int kFitWidth = 33023;
    static constexpr int kRotateView = 33067;

    // Command and update handlers on the router.
    static void Install(vx::fw::CommandRouter& commands);

    // One of the four page commands.
    static void GoTo(int id);
    // Zoom type 0 (actual size: 100 %), 1 (fit page) or 2 (fit width).
    static void SetFit(ASInt32 zoomType);
    // Turns the view by the degrees, kept within 0 to 270.
    static void SetRotation(ASInt16 degrees);
};
