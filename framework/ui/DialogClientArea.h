// The client area of a dialog. It scrolls once the dialog is fitted into a smaller work area,
// and still asks for the room its whole content needs: fitting the dialog again after that
// must not shrink it to the scroll bar's height.
#pragma once

#include <wx/scrolwin.h>

namespace vx::fw {

class DialogClientArea : public wxScrolledWindow {
public:
    explicit DialogClientArea(wxWindow* parent);

    // Moves the controls by the distance. GTK's own scrolling gives every widget drawn in the
    // area's window a new allocation, hidden ones too (a stock button's image), and logs a failed
    // check for each at every step.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

protected:
    wxSize DoGetBestSize() const override;
};

}  // namespace vx::fw
