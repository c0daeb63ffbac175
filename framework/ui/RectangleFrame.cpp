/*
 * Paints a frame as four filled strips inside the rectangle, leaving the DC's pen and brush as
 * they were.
 */
#include "ui/RectangleFrame.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/pen.h>

namespace vx::fw {

void FillRectangleFrame(wxDC& dc, const wxRect& rect, int width, const wxColour& colour)
{
    // Capped at half the shorter side, rounded up: a 9 by 5 rectangle with width 10 gets strips 3
    // thick, which fill it completely.
    const int thickness = std::min({width, rect.width / 2 + rect.width % 2, rect.height / 2 + rect.height % 2});
    if (thickness <= 0) return;
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect.x, rect.y, rect.width, thickness);
    dc.DrawRectangle(rect.x, rect.GetBottom() + 1 - thickness, rect.width, thickness);
    dc.DrawRectangle(rect.x, rect.y, thickness, rect.height);
    dc.DrawRectangle(rect.GetRight() + 1 - thickness, rect.y, thickness, rect.height);
    dc.SetBrush(brush);
    dc.SetPen(pen);
}

}  // namespace vx::fw
