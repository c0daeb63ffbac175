// The native text field that stands in a ribbon edit while it is shown.
#pragma once

#include <wx/textctrl.h>

namespace vx::ribbon {

class RibbonField : public wxTextCtrl {
public:
    RibbonField(wxWindow* host, const wxString& text, long style);
};

}  // namespace vx::ribbon
