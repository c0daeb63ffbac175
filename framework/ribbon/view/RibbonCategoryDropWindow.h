#pragma once

#include <wx/popupwin.h>

namespace vx::ribbon {

class RibbonBar;

// The panels of a tab dropped from a minimised ribbon, shown over the window content below
// the bar. It paints and takes the mouse in the bar's own coordinates, shifted by its top.
class RibbonCategoryDropWindow : public wxPopupWindow {
public:
    RibbonCategoryDropWindow(wxWindow* owner, RibbonBar& bar);

    // Shows the window over the screen rectangle that lies at the bar's coordinate top.
    void ShowOver(const wxRect& screenRect, int top);
    int GetTop() const { return m_top; }
    // Refreshes the part of the bar's rectangle (bar coordinates) that the window shows.
    void RefreshBarRect(const wxRect& barRect);

private:
    void OnPaint(wxPaintEvent& event);
    // Hands the event to the bar's window as if it happened there.
    void ForwardMouse(wxMouseEvent& event);

    wxWindow* m_owner;
    RibbonBar& m_bar;
    int m_top = 0;
};

}  // namespace vx::ribbon
