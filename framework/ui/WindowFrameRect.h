// The rectangle of a shown top-level window with the frame its window manager drew around it, as
// the X server has it now: the window's place on the screen, widened by the frame's extents that
// the window manager publishes ("_NET_FRAME_EXTENTS"). The toolkit's own account of it lags the
// window manager's moves and may count the frame twice or not at all while the frame is new.
#pragma once

#include <optional>

#include <wx/toplevel.h>

namespace vx::fw {

class WindowFrameRect {
public:
    // None off X11, for a window not shown, or where no frame's extents are published.
    static std::optional<wxRect> Of(const wxTopLevelWindow& window);
};

}  // namespace vx::fw
