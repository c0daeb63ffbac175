#include "RibbonField.h"

namespace vx::ribbon {

RibbonField::RibbonField(wxWindow* host, const wxString& text, long style)
    : wxTextCtrl(host, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style)
{
#ifdef __WXGTK3__
    // The theme fades a restyled field over a fifth of a second: made framed, made flat a moment
    // later, the field would take several frames to look as the ribbon draws around it.
    GTKApplyCssStyle("*{transition:none}");
#endif
}

}  // namespace vx::ribbon
