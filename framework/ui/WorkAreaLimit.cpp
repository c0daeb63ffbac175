/*
 * On each size or show event, compares the window's rectangle with its display's client area and
 * resizes the window only when the fitted rectangle differs.
 */
#include "ui/WorkAreaLimit.h"

#include <algorithm>

#include <wx/display.h>

namespace vx::fw {

namespace {

void KeepWithin(wxTopLevelWindow& window)
{
    const wxRect rect = window.GetRect();
    const wxRect fitted = WorkAreaLimit::Within(rect, WorkAreaLimit::WorkAreaOf(window));
    // SetSize can raise another size event; a rectangle that already fits comes back unchanged
    // from Within, which ends the chain.
    if (fitted != rect) window.SetSize(fitted);
}

}  // namespace

void WorkAreaLimit::Apply(wxTopLevelWindow& window)
{
    window.Bind(wxEVT_SIZE, [&window](wxSizeEvent& event) {
        event.Skip();
        KeepWithin(window);
    });
    window.Bind(wxEVT_SHOW, [&window](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown()) KeepWithin(window);
    });
}

wxRect WorkAreaLimit::Within(const wxRect& rect, const wxRect& work)
{
    wxRect within(rect.GetPosition(), wxSize(std::min(rect.width, work.width), std::min(rect.height, work.height)));
    // GetRight is the last column inside, hence the + 1: in a work area of columns 0 to 1919, a
    // width of 400 at x 1800 moves to 1520. The size is cut first because clamp needs an upper
    // bound no lower than its lower one.
    within.x = std::clamp(within.x, work.x, work.GetRight() + 1 - within.width);
    within.y = std::clamp(within.y, work.y, work.GetBottom() + 1 - within.height);
    return within;
}

wxRect WorkAreaLimit::WorkAreaOf(const wxWindow& window)
{
    const int index = wxDisplay::GetFromWindow(&window);
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

}  // namespace vx::fw
