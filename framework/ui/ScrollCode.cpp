/*
 * Folds the scroll events of a bar control and of a window's own bars into one set of codes, so
 * both can be handled alike.
 */
#include "ui/ScrollCode.h"

namespace vx::fw {

ScrollRange::Code ScrollCodeOf(wxEventType type)
{
    using Code = ScrollRange::Code;
    // Event types are numbered at run time, not compile-time constants, so this is a chain of
    // comparisons and not a switch.
    if (type == wxEVT_SCROLL_LINEUP || type == wxEVT_SCROLLWIN_LINEUP) return Code::LineUp;
    if (type == wxEVT_SCROLL_LINEDOWN || type == wxEVT_SCROLLWIN_LINEDOWN) return Code::LineDown;
    if (type == wxEVT_SCROLL_PAGEUP || type == wxEVT_SCROLLWIN_PAGEUP) return Code::PageUp;
    if (type == wxEVT_SCROLL_PAGEDOWN || type == wxEVT_SCROLLWIN_PAGEDOWN) return Code::PageDown;
    if (type == wxEVT_SCROLL_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBTRACK) return Code::ThumbTrack;
    if (type == wxEVT_SCROLL_THUMBRELEASE || type == wxEVT_SCROLLWIN_THUMBRELEASE) return Code::ThumbPosition;
    if (type == wxEVT_SCROLL_TOP || type == wxEVT_SCROLLWIN_TOP) return Code::Top;
    if (type == wxEVT_SCROLL_BOTTOM || type == wxEVT_SCROLLWIN_BOTTOM) return Code::Bottom;
    return Code::EndScroll;
}

}  // namespace vx::fw
