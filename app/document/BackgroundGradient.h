// The pages' background: a horizontal gradient between two colours, ordered-dithered so that a
// gradient of a few levels over a wide window shows no bands.
#pragma once

#include <cairo.h>

#include <wx/colour.h>

class BackgroundGradient {
public:
    BackgroundGradient() = default;
    ~BackgroundGradient();
    BackgroundGradient(const BackgroundGradient&) = delete;
    BackgroundGradient& operator=(const BackgroundGradient&) = delete;

    // The pattern of Create for these values, made again only when one of them changes: a
    // view's paints mostly span the same width. Owned here; valid until the next call.
    cairo_pattern_t* Pattern(const wxColour& from, const wxColour& to, int left, int width);

    // A repeating pattern that runs from `from` at x = left to `to` at x = left + width - 1;
    // the caller destroys it.
    static cairo_pattern_t* Create(const wxColour& from, const wxColour& to, int left, int width);

private:
    wxColour m_from, m_to;
    int m_left = 0, m_width = 0;
    cairo_pattern_t* m_pattern = nullptr;
};
