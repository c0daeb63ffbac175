#pragma once

#include <memory>

#include <wx/eventfilter.h>
#include <wx/popupwin.h>
#include <wx/timer.h>

#include "ribbon/model/RibbonFloaty.h"

namespace vx::ribbon {

// Shows a floaty's copies near a point, lets its transparency hook fade it and closes it when
// the hook asks. The floaty stops being the active popup when another popup or menu opens or a
// click lands outside it. The window owns the floaty and deletes both when closed.
class RibbonFloatyWindow : public wxPopupWindow, private wxEventFilter {
public:
    RibbonFloatyWindow(wxWindow* parent, std::unique_ptr<RibbonFloaty> floaty);
    ~RibbonFloatyWindow() override;

    void ShowAt(const wxPoint& screenPoint);

private:
    int FilterEvent(wxEvent& event) override;
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void SetHot(RibbonElement* element);
    void Close();

    std::unique_ptr<RibbonFloaty> m_floaty;
    RibbonElement* m_hot = nullptr;
    wxTimer m_timer;
    bool m_filtering = false;
};

}  // namespace vx::ribbon
