/*
 * Derives a font from a copy of the base, leaving the base unchanged.
 */
#include "CloudFont.h"

wxFont CloudFontOfHeight(const wxFont& base, int pixels, bool light)
{
    wxFont font = base;
    font.SetPixelSize(wxSize(0, pixels));
    if (light) font.SetWeight(wxFONTWEIGHT_LIGHT);
    return font;
}
