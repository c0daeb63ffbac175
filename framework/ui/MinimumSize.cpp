/*
 * Measures a window's content afresh, past any cached best size, to set its minimum.
 */
#include "ui/MinimumSize.h"

namespace vx::fw {

void MinimumSize::AtLeast(wxWindow& window, const wxSize& given)
{
    window.InvalidateBestSize();
    wxSize size = window.GetBestSize();
    size.IncTo(given);
    window.SetMinSize(size);
}

}  // namespace vx::fw
