// Drags a rectangle from an anchor point with exclusive-or frame feedback on a page canvas;
// the rectangle is kept inside bounds. The frame is gone from the canvas when it returns.
#pragma once

#include <wx/gdicmn.h>

namespace vx::fw {

class BufferedCanvas;

class RectangleTracker {
public:
    RectangleTracker(BufferedCanvas* canvas, const wxRect& bounds, int frameSize = 1)
        : m_canvas(canvas), m_bounds(bounds), m_frameSize(frameSize)
    {
    }

    // Runs while the left button stays down; the rectangle between anchor and the pointer
    // where the button went up.
    wxRect Track(const wxPoint& anchor);

    // The normalised rectangle spanned by two corner points, inside bounds (corners included).
    static wxRect Span(const wxPoint& a, const wxPoint& b, const wxRect& bounds);

private:
    BufferedCanvas* m_canvas;
    wxRect m_bounds;
    int m_frameSize;
};

}  // namespace vx::fw
