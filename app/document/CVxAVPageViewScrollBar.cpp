/*
 * Keeps the wanted maximum and position apart from what the toolkit's bar last showed, and sends
 * them on only when the two differ. The setters store their values even while the view is hidden,
 * so UpdateBar must run again once it is shown or resized.
 */
#include "CVxAVPageViewScrollBar.h"

#include <algorithm>

#include "CVxAVPageView.h"

CVxAVPageViewScrollBar::CVxAVPageViewScrollBar(CVxAVPageView* view, Orientation orientation)
    : wxScrollBar(view, wxID_ANY, wxDefaultPosition, wxSize(10, 10),
                  (orientation == kHorizontal ? wxSB_HORIZONTAL : wxSB_VERTICAL) | wxCLIP_SIBLINGS),
      m_view(view),
      m_orientation(orientation)
{
    SetCursor(*wxSTANDARD_CURSOR);
}

void CVxAVPageViewScrollBar::SetRange(ASInt32 maximum, ASInt32 position)
{
    m_maximum = maximum;
    m_position = position;
    UpdateBar();
}

void CVxAVPageViewScrollBar::SetPos(ASInt32 position)
{
    m_position = position;
    UpdateBar();
}

void CVxAVPageViewScrollBar::UpdateBar()
{
    if (!m_view->IsShown()) return;
    const wxSize client = m_view->GetClientSize();
    const int page = std::max(m_orientation == kHorizontal ? client.x : client.y, 1);
    const int range = std::max(m_maximum, 0);
    // The toolkit's range includes the page: a maximum of 500 with an extent of 300 gives 800, so
    // the thumb stops at 800 - 300 = 500.
    const Shown shown{std::clamp(m_position, 0, range), page, range + page, 0 < m_maximum};
    // The user may have moved the toolkit's bar since.
    if (shown == m_shown && GetThumbPosition() == shown.position) return;
    m_shown = shown;
    SetScrollbar(shown.position, shown.page, shown.range, shown.page);
    Enable(shown.enabled);
}
