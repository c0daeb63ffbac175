// A warning balloon under a text box, as the box's own balloon tip: a warning icon, a bold title
// and a text. It never takes the keyboard, so typing goes on into the box; the next key, a click
// in the box, the box losing the focus or the end of its time takes it away. A box shows one
// balloon at a time.
#pragma once

#include <wx/popupwin.h>
#include <wx/timer.h>

namespace vx::fw {

class EditBalloon : public wxPopupWindow {
public:
    static constexpr int ShownMilliseconds = 5000;

    static EditBalloon* ShowFor(wxWindow* box, const wxString& title, const wxString& text);

private:
    EditBalloon(wxWindow* box, const wxString& title, const wxString& text);

    void Withdraw(wxEvent& event);

    wxWindow* m_box;
    wxTimer m_timer;
    bool m_withdrawn = false;
};

}  // namespace vx::fw
