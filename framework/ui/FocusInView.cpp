/*
 * Scrolls a pane when one of its descendants gains the focus. Distance finds the pixels to move in
 * each direction, Units turns them into scroll units, and ScrollTo adds those to the view's start.
 */
#include "ui/FocusInView.h"

#include <algorithm>

namespace vx::fw {

namespace {

// The distance to scroll along one direction so that the stretch [start, end) shows in [0, room).
int Distance(int start, int end, int room)
{
    if (start < 0) return start;
    // With room 100, a control at 90 to 130 moves by 30; one at 20 to 150 moves by 20, not 50, so
    // its start stays visible.
    if (end > room) return std::min(end - room, start);
    return 0;
}

// Whole scroll units that cover the distance.
int Units(int distance, int step)
{
    if (step <= 0 || distance == 0) return 0;
    // Rounded away from zero to uncover the whole distance: 25 pixels at step 10 give 3 units, -25
    // give -3.
    return distance > 0 ? (distance + step - 1) / step : -((-distance + step - 1) / step);
}

}  // namespace

void FocusInView::Apply(wxScrolledWindow& pane)
{
    pane.Bind(wxEVT_CHILD_FOCUS, [&pane](wxChildFocusEvent& event) {
        event.Skip();
        if (const wxWindow* focus = wxWindow::FindFocus(); focus && pane.IsDescendant(const_cast<wxWindow*>(focus)))
            ScrollTo(pane, *focus);
    });
}

void FocusInView::ScrollTo(wxScrolledWindow& pane, const wxWindow& control)
{
    const wxRect shown(pane.ScreenToClient(control.GetScreenPosition()), control.GetSize());
    const wxSize room = pane.GetClientSize();
    int xStep = 0, yStep = 0;
    pane.GetScrollPixelsPerUnit(&xStep, &yStep);
    const int dx = Units(Distance(shown.x, shown.GetRight() + 1, room.x), xStep);
    const int dy = Units(Distance(shown.y, shown.GetBottom() + 1, room.y), yStep);
    if (!dx && !dy) return;
    const wxPoint start = pane.GetViewStart();
    pane.Scroll(start.x + dx, start.y + dy);
}

}  // namespace vx::fw
