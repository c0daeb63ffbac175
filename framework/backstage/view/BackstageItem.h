#pragma once

#include <string>

#include <wx/bitmap.h>

namespace vx::backstage {

// One entry of the backstage button column: a command, a page (by the class name of its form)
// or a separator.
struct BackstageItem {
    int id = 0;
    std::wstring text;
    wxBitmap icon;
    // Empty for a command button.
    std::string formClass;
    bool separator = false;
    // The key tip's keys; empty for none.
    std::wstring keys;

    bool IsPage() const { return !formClass.empty(); }
};

}  // namespace vx::backstage
