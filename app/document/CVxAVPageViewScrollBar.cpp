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

void CVxAVPageViewScrollBar::SetRange(ASInt32 minimum, ASInt32 maximum)
{
    m_minimum = std::max(minimum, 0);
    m_maximum = maximum;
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
    const int range = std::max(m_maximum - m_minimum, 0);
    SetScrollbar(std::clamp(m_position - m_minimum, 0, range), page, range + page, page);
    Enable(m_minimum < m_maximum);
}
