/*
 * Scales the window's own font by the height over 17: 34 doubles it.
 */
#include "PixelHeightFont.h"

namespace {

constexpr float kTextHeight = 17.0f;

}  // namespace

wxFont PixelHeightFont::OfHeight(const wxWindow& window, int height, bool light)
{
    wxFont font = window.GetFont().Scaled(static_cast<float>(height) / kTextHeight);
    if (light) font.SetWeight(wxFONTWEIGHT_LIGHT);
    return font;
}
