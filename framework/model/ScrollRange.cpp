/*
 * Holds a scroll range whose position is clamped on every change. Target only computes where a
 * request would lead; moving there takes a SetPosition call.
 */
#include "model/ScrollRange.h"

#include <algorithm>

namespace vx::fw {

void ScrollRange::Set(int minimum, int maximum, int page, int position)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    // The page is limited to the number of positions, so LastPosition cannot fall below the
    // minimum. Range and page must be set before the position is clamped against them.
    m_page = std::clamp(page, 0, m_maximum - m_minimum + 1);
    m_position = Clamp(position);
}

void ScrollRange::SetPosition(int position) { m_position = Clamp(position); }

int ScrollRange::LastPosition() const
{
    // For 0 to 99 with a page of 10 the last position is 90; a page of 0 counts like a page of 1
    // and gives 99.
    return std::max(m_minimum, m_maximum - std::max(m_page - 1, 0));
}

int ScrollRange::Clamp(int position) const { return std::clamp(position, m_minimum, LastPosition()); }

int ScrollRange::Target(Code code, int trackPosition, int lineStep) const
{
    switch (code) {
    case Code::LineUp: return Clamp(m_position - lineStep);
    case Code::LineDown: return Clamp(m_position + lineStep);
    case Code::PageUp: return Clamp(m_position - m_page);
    // From 85 with that range, a page down aims at 95 and stops at 90.
    case Code::PageDown: return Clamp(m_position + m_page);
    case Code::ThumbTrack:
    case Code::ThumbPosition: return Clamp(trackPosition);
    case Code::Top: return m_minimum;
    case Code::Bottom: return LastPosition();
    case Code::EndScroll: break;
    }
    return -1;
}

}  // namespace vx::fw
