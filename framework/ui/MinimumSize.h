// A size a layout gives a window is a minimum: under a larger desktop font the window takes the
// room its content needs.
#pragma once

#include <wx/window.h>

namespace vx::fw {

class MinimumSize {
public:
    // The window's minimum becomes its best size, grown to at least `given` (-1: the best size).
    static void AtLeast(wxWindow& window, const wxSize& given);
};

}  // namespace vx::fw
