// The cloud windows' fonts: the Windows program gives its texts by height in pixels.
#pragma once

#include <wx/font.h>

// The font at that height in pixels, light for the titles that the Windows program sets in a light face.
wxFont CloudFontOfHeight(const wxFont& base, int pixels, bool light = false);
