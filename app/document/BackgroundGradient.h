// The pages' background: a horizontal gradient between two colours, ordered-dithered so that a
// gradient of a few levels over a wide window shows no bands.
#pragma once

#include <cairo.h>

#include <wx/colour.h>

class BackgroundGradient {
public:
    // A repeating pattern that runs from `from` at x = left to `to` at x = left + width - 1;
    // the caller destroys it.
    static cairo_pattern_t* Create(const wxColour& from, const wxColour& to, int left, int width);
};
