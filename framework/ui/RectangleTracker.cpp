/*
 * Follows the pointer with an inverted frame: each step computes the rectangle, swaps the old
 * frame for the new in the buffer and flushes both areas.
 */
#include "ui/RectangleTracker.h"

#include <algorithm>
#include <optional>

#include "ui/BufferedCanvas.h"
#include "ui/TrackingLoop.h"

namespace vx::fw {

// Both corners belong to the result. With bounds 0 to 99 each way, (90,10) and (120,5) give x 90
// to 99 and y 5 to 10, a 10 by 6 rectangle.
wxRect RectangleTracker::Span(const wxPoint& a, const wxPoint& b, const wxRect& bounds)
{
    auto clampX = [&](int x) { return std::clamp(x, bounds.GetLeft(), bounds.GetRight()); };
    auto clampY = [&](int y) { return std::clamp(y, bounds.GetTop(), bounds.GetBottom()); };
    return wxRect(wxPoint(clampX(std::min(a.x, b.x)), clampY(std::min(a.y, b.y))),
                  wxPoint(clampX(std::max(a.x, b.x)), clampY(std::max(a.y, b.y))));
}

wxRect RectangleTracker::Track(const wxPoint& anchor)
{
    std::optional<wxRect> shown;
    wxRect current = Span(anchor, anchor, m_bounds);
    TrackingLoop(m_canvas).Run([&](const wxPoint& pointer) {
        current = Span(anchor, pointer, m_bounds);
        wxRect dirty = shown ? current.Union(*shown) : current;
        m_canvas->MoveDragFrame(&current, m_frameSize, shown ? &*shown : nullptr, m_frameSize);
        shown = current;
        m_canvas->Flush(dirty);
        return true;
    });
    // Inverting the last frame once more restores the page.
    if (shown) {
        m_canvas->MoveDragFrame(nullptr, 0, &*shown, m_frameSize);
        m_canvas->Flush(*shown);
    }
    return current;
}

}  // namespace vx::fw
