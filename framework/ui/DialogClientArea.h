// The client area of a dialog. It scrolls once the dialog is fitted into a smaller work area,
// and still asks for the room its whole content needs: fitting the dialog again after that
// must not shrink it to the scroll bar's height.
#pragma once

#include <wx/scrolwin.h>

namespace vx::fw {

class DialogClientArea : public wxScrolledWindow {
public:
    explicit DialogClientArea(wxWindow* parent);

protected:
    wxSize DoGetBestSize() const override;
};

}  // namespace vx::fw
