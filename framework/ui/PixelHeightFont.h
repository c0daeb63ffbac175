// Fonts given by cell height in pixels, as the Windows program gives its texts: its ordinary text,
// 17 pixels high, is the desktop's own font here, and every other height keeps its ratio to it.
#pragma once

#include <wx/font.h>

namespace vx::fw {

class PixelHeightFont {
public:
    static constexpr float kOrdinary = 17.0f;

    // The font at that height; light as the Windows program's light faces are.
    static wxFont Of(const wxFont& base, float height, bool light = false);
};

}  // namespace vx::fw
