// A window kept within its display's work area: each time it takes a size or place reaching
// beyond it, the window manager's doing too, it is made to fit and moved onto it.
#pragma once

#include <wx/toplevel.h>

namespace vx::fw {

class WorkAreaLimit {
public:
    // What the window manager's frame may add to a window, not known before the window shows.
    static inline const wxSize kFrameAllowance{16, 40};

    static void Apply(wxTopLevelWindow& window);
    // The rectangle no larger than `work`, moved the least way onto it.
    static wxRect Within(const wxRect& rect, const wxRect& work);
    static wxRect WorkAreaOf(const wxWindow& window);
};

}  // namespace vx::fw
