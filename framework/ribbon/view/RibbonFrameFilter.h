#pragma once

#include <wx/eventfilter.h>

class wxKeyEvent;
class wxWindow;

namespace vx::ribbon {

class RibbonBarWindow;

// Watches the ribbon's frame: Alt pressed and released alone shows the key tips (a key pressed
// while Alt is held ends them), keys go to them while they show (they go when the frame is no
// longer active), and a click elsewhere in the frame or a move of the frame closes what the
// ribbon has open.
class RibbonFrameFilter : public wxEventFilter {
public:
    explicit RibbonFrameFilter(RibbonBarWindow& window);
    ~RibbonFrameFilter() override;

    int FilterEvent(wxEvent& event) override;

private:
    bool InRibbonFrame(const wxEvent& event) const;
    bool InRibbon(const wxEvent& event) const;
    void OnKeyPressed(const wxKeyEvent& key);
    int FilterKey(wxEvent& event);

    RibbonBarWindow& m_window;
    bool m_armed = false;
};

}  // namespace vx::ribbon
