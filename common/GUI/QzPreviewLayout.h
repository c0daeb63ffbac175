// Where a page preview goes: the page box fitted into the client area, centred, 2 pixels in.
#pragma once

#include <wx/gdicmn.h>

#include "VxTypes.h"

struct QzPreviewLayout {
    wxRect previewRect;
    double scale = 0;
};

// False for a box without width or height (nothing can be fitted).
bool QzLayoutPreview(const wxSize& client, const ASDoubleRect& box, QzPreviewLayout& out);
