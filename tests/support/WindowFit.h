// What a window shows that does not fit: a control given less room than its best size under the
// desktop's font, or a window lying (partly) outside its parent's area. Walks the shown windows.
#pragma once

#include <string>
#include <vector>

#include <wx/window.h>

namespace vxtest {

// One line per fault, naming the window by its class and label; empty when everything fits.
std::vector<std::string> FitFaults(wxWindow& top);

}  // namespace vxtest
