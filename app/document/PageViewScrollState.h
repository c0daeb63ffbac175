// The page view's scroll position in document device pixels, the largest position of the whole
// layout and the limits that confine scrolling to the current page or pair in the single-page
// and pair layouts (elsewhere 0 and the maximum). Changes show on the two scroll bars.
#pragma once

#include <wx/gdicmn.h>

#include "VxTypes.h"

class CVxAVPageViewScrollBar;

class PageViewScrollState {
public:
    // The bars that show the state; ranges are only taken once they are bound.
    void Bind(CVxAVPageViewScrollBar* horizontal, CVxAVPageViewScrollBar* vertical);

    wxPoint GetPos() const { return m_position; }
    wxPoint GetMaximum() const { return m_maximum; }
    wxPoint GetLowerLimit() const { return m_lower; }
    wxPoint GetUpperLimit() const { return m_upper; }

    // Moves within the limits and the range; the upper limit wins over the lower one.
    void ScrollTo(ASInt32 x, ASInt32 y);
    // Where ScrollTo (x, y) would move.
    wxPoint Confined(ASInt32 x, ASInt32 y) const;
    // Limits of (-1, -1) stand for 0 and the maxima; limits are kept inside 0 and the maxima,
    // and the position inside the limits.
    void SetRanges(ASInt32 xMax, ASInt32 yMax, ASInt32 xLower, ASInt32 yLower, ASInt32 xUpper, ASInt32 yUpper);
    // Ranges, limits and position back to 0.
    void Clear();

private:
    void ShowOnBars();

    CVxAVPageViewScrollBar* m_horizontal = nullptr;
    CVxAVPageViewScrollBar* m_vertical = nullptr;
    wxPoint m_maximum, m_lower, m_upper, m_position;
};
