// A window the toolkit sizes itself, such as the file chooser, kept within its display's work
// area: each time it takes a size or place reaching beyond it, it is made to fit and moved onto it.
#pragma once

#include <wx/toplevel.h>

namespace vx::fw {

class WorkAreaLimit {
public:
    static void Apply(wxTopLevelWindow& window);
    // The rectangle no larger than `work`, moved the least way onto it.
    static wxRect Within(const wxRect& rect, const wxRect& work);
    static wxRect WorkAreaOf(const wxWindow& window);
};

}  // namespace vx::fw
