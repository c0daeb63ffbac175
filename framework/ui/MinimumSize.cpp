#include "ui/MinimumSize.h"

namespace vx::fw {

void MinimumSize::AtLeast(wxWindow& window, const wxSize& given)
{
    window.InvalidateBestSize();
    window.SetMinSize(window.GetBestSize().IncTo(given));
}

}  // namespace vx::fw
