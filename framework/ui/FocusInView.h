// A scrolled pane that follows the keyboard: the control inside it that takes the focus is
// scrolled into view, by the least distance that shows it whole (its start, where it is larger
// than the pane). Every scrolled pane of the program's windows goes this way.
#pragma once

#include <wx/scrolwin.h>

namespace vx::fw {

class FocusInView {
public:
    static void Apply(wxScrolledWindow& pane);
    static void ScrollTo(wxScrolledWindow& pane, const wxWindow& control);
};

}  // namespace vx::fw
