// The scroll request of a scroll event, from a scroll bar control (wxEVT_SCROLL_*) or a window's
// own bars (wxEVT_SCROLLWIN_*); any other type ends the scroll.
#pragma once

#include <wx/event.h>

#include "model/ScrollRange.h"

namespace vx::fw {

ScrollRange::Code ScrollCodeOf(wxEventType type);

}  // namespace vx::fw
