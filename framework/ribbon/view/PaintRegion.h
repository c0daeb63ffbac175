// Whether the paint under way covers all of a window.
#pragma once

#include <wx/window.h>

namespace vx::ribbon {

// Only valid inside the window's paint handler.
inline bool PaintsWholeWindow(const wxWindow& window)
{
    return window.GetUpdateRegion().Contains(window.GetClientRect()) == wxInRegion;
}

}  // namespace vx::ribbon
