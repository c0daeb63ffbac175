#pragma once

#include <string>

#include <wx/bitmap.h>

namespace vx::backstage {

// One row of a backstage list: a caption row heads a group and cannot be chosen; a row with a
// path shows it on a second line.
struct BackstageListItem {
    std::wstring text;
    std::wstring path;
    wxBitmap icon;
    bool caption = false;
    bool pinned = false;
};

}  // namespace vx::backstage
