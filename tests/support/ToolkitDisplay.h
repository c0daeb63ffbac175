// What the toolkit and the X server say of the display: the answers a test waits for before and
// after it sends input, so that no input goes out before a window can take it or is taken for
// delivered before the toolkit has handled it.
#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

namespace vxtest {

class ToolkitDisplay {
public:
    // A round trip on the toolkit's own connection: every event the server made before (from
    // input another connection sent and the server took) is then in the toolkit's queue.
    static void Sync();
    // Events the toolkit has received and not yet handled.
    static bool EventsWaiting();
    // The server mapped the window's top-level window and the toolkit has heard so, and the
    // window itself is viewable.
    static bool Mapped(const wxWindow& window);
    // The server has the pointer at this point of the screen, over the window's top-level window
    // (not over another one lying above it).
    static bool PointerOver(const wxWindow& window, const wxPoint& screen);
    // The server has the pointer at this point of the screen.
    static bool PointerAt(const wxPoint& screen);
    // The frames the toolkit has drawn of the window's top-level window since the first call for
    // it. Only in a frame does the toolkit put the controls where the program last moved them.
    static unsigned long FramesDrawn(const wxWindow& window);
    // Asks the toolkit for a frame of the window's top-level window that lays it out.
    static void AskForLayout(const wxWindow& window);
};

}  // namespace vxtest
