/*
 * Keeps a scroll position within its limits and passes changes to two scroll bars. Bind comes
 * first, with both bars or neither, since only the horizontal pointer is tested before both are
 * used; SetRanges then supplies the limits ScrollTo works against.
 */
#include "PageViewScrollState.h"

#include <algorithm>

#include "CVxAVPageViewScrollBar.h"

namespace {

// The upper limit is tested first, so crossed limits of lower 30 and upper 20 turn 50 into 20.
ASInt32 Confine(ASInt32 value, ASInt32 lower, ASInt32 upper, ASInt32 maximum)
{
    if (value > upper) return upper;
    if (value < lower) return lower;
    if (value > maximum) return maximum;
    return std::max(value, 0);
}

}  // namespace

void PageViewScrollState::Bind(CVxAVPageViewScrollBar* horizontal, CVxAVPageViewScrollBar* vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
}

wxPoint PageViewScrollState::Confined(ASInt32 x, ASInt32 y) const
{
    return {Confine(x, m_lower.x, m_upper.x, m_maximum.x), Confine(y, m_lower.y, m_upper.y, m_maximum.y)};
}

void PageViewScrollState::ScrollTo(ASInt32 x, ASInt32 y)
{
    const wxPoint next = Confined(x, y);
    if (next == m_position) return;
    m_position = next;
    if (!m_horizontal) return;
    m_horizontal->SetPos(m_position.x);
    m_vertical->SetPos(m_position.y);
}

void PageViewScrollState::SetRanges(ASInt32 xMax, ASInt32 yMax, ASInt32 xLower, ASInt32 yLower, ASInt32 xUpper,
                                    ASInt32 yUpper)
{
    if (!m_horizontal) return;
    m_maximum = wxPoint(xMax, yMax);
    // Only a pair of -1 selects the defaults; a lone -1 as lower limit is raised to 0.
    m_lower = xLower == -1 && yLower == -1 ? wxPoint(0, 0) : wxPoint(std::max(xLower, 0), std::max(yLower, 0));
    m_upper = xUpper == -1 && yUpper == -1 ? m_maximum : wxPoint(std::min(xUpper, xMax), std::min(yUpper, yMax));
    // Here the lower limit wins if the two cross, unlike in Confine.
    m_position.x = std::max(std::min(m_position.x, m_upper.x), m_lower.x);
    m_position.y = std::max(std::min(m_position.y, m_upper.y), m_lower.y);
    ShowOnBars();
}

void PageViewScrollState::Clear()
{
    m_maximum = m_lower = m_upper = m_position = wxPoint();
    if (m_horizontal) ShowOnBars();
}

// Needs bound bars; both callers check that first.
void PageViewScrollState::ShowOnBars()
{
    m_horizontal->SetRange(m_maximum.x, m_position.x);
    m_vertical->SetRange(m_maximum.y, m_position.y);
}
