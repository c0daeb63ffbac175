/*
 * Scales the base font by height over kOrdinary: 34 doubles it.
 */
#include "ui/PixelHeightFont.h"

namespace vx::fw {

wxFont PixelHeightFont::Of(const wxFont& base, float height, bool light)
{
    wxFont font = base.Scaled(height / kOrdinary);
    if (light) font.SetWeight(wxFONTWEIGHT_LIGHT);
    return font;
}

}  // namespace vx::fw
