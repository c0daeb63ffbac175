// What a window shows that does not fit: a control given less room than its best size under the
// desktop's font, or a window lying (partly) outside its parent's area. Walks the shown windows.
#pragma once

#include <string>
#include <vector>

#include <wx/window.h>

namespace vxtest {

// One line per fault, naming the window by its class and label; empty when everything fits.
std::vector<std::string> FitFaults(wxWindow& top);

// The same for the screen: the top-level window lies outside its display, or one of `inView`
// does or is hidden by a window that holds it (scrolled away or cut off).
std::vector<std::string> ScreenFaults(wxWindow& top, const std::vector<wxWindow*>& inView);

}  // namespace vxtest
