// What a theme needs to know to draw one document tab.
#pragma once

#include <wx/string.h>

namespace vx::fw {

struct DocumentTabLook {
    wxString text;
    bool active = false;
    bool hot = false;
};

}  // namespace vx::fw
