#pragma once

#include <wx/popupwin.h>
#include <wx/timer.h>

#include "ribbon/model/RibbonFloaty.h"

namespace vx::ribbon {

// Shows a floaty's copies near a point, lets its transparency hook fade it and closes it when
// the hook asks. It deletes itself when closed.
class RibbonFloatyWindow : public wxPopupWindow {
public:
    RibbonFloatyWindow(wxWindow* parent, RibbonFloaty& floaty);
    ~RibbonFloatyWindow() override;

    void ShowAt(const wxPoint& screenPoint);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void Close();

    RibbonFloaty& m_floaty;
    RibbonElement* m_hot = nullptr;
    wxTimer m_timer;
};

}  // namespace vx::ribbon
