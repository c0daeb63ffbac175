#include "ui/PageCanvas.h"

#include <algorithm>

#include <wx/settings.h>

namespace vx::fw {

namespace {

constexpr int LineStep = 16;

ScrollRange::Code CodeOf(wxEventType type)
{
    if (type == wxEVT_SCROLL_LINEUP) return ScrollRange::Code::LineUp;
    if (type == wxEVT_SCROLL_LINEDOWN) return ScrollRange::Code::LineDown;
    if (type == wxEVT_SCROLL_PAGEUP) return ScrollRange::Code::PageUp;
    if (type == wxEVT_SCROLL_PAGEDOWN) return ScrollRange::Code::PageDown;
    if (type == wxEVT_SCROLL_THUMBTRACK) return ScrollRange::Code::ThumbTrack;
    if (type == wxEVT_SCROLL_THUMBRELEASE) return ScrollRange::Code::ThumbPosition;
    if (type == wxEVT_SCROLL_TOP) return ScrollRange::Code::Top;
    if (type == wxEVT_SCROLL_BOTTOM) return ScrollRange::Code::Bottom;
    return ScrollRange::Code::EndScroll;
}

}  // namespace

PageCanvas::PageCanvas(wxWindow* parent, Document* document)
    : BufferedCanvas(parent, document),
      m_hBar(new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL)),
      m_vBar(new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL)),
      m_corner(new wxWindow(this, wxID_ANY))
{
    m_corner->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_hBar->Hide();
    m_vBar->Hide();
    m_corner->Hide();
    for (wxScrollBar* bar : {m_hBar, m_vBar})
        for (const auto& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                                 wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                                 wxEVT_SCROLL_THUMBRELEASE})
            bar->Bind(type, &PageCanvas::OnScroll, this);
}

void PageCanvas::LayoutChildren()
{
    const wxSize client = GetClientSize();
    const int barWidth = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    const int barHeight = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this);
    const bool h = m_hBar->IsShown(), v = m_vBar->IsShown();
    const wxSize drawing(client.x - (v ? barWidth : 0), client.y - (h ? barHeight : 0));
    if (h) m_hBar->SetSize(0, drawing.y, drawing.x, barHeight);
    if (v) m_vBar->SetSize(drawing.x, 0, barWidth, drawing.y);
    m_corner->Show(h && v);
    if (h && v) m_corner->SetSize(drawing.x, drawing.y, barWidth, barHeight);
    ResizeBuffer(drawing);
}

void PageCanvas::SetScrollInfo(int orientation, int minimum, int maximum, int page, int position)
{
    Range(orientation).Set(minimum, maximum, page, position);
    ScrollRange& range = Range(orientation);
    bool show = range.LastPosition() > range.Minimum();
    wxScrollBar* bar = ScrollBarOf(orientation);
    if (bar->IsShown() != show) {
        bar->Show(show);
        LayoutChildren();
    }
    SyncBar(orientation);
}

void PageCanvas::SetScrollPosition(int orientation, int position)
{
    Range(orientation).SetPosition(position);
    SyncBar(orientation);
}

void PageCanvas::SyncBar(int orientation)
{
    const ScrollRange& range = Range(orientation);
    const int page = std::max(range.Page(), 1);
    ScrollBarOf(orientation)->SetScrollbar(range.Position() - range.Minimum(), page,
                                           range.Maximum() - range.Minimum() + 1, page);
}

void PageCanvas::OnScroll(wxScrollEvent& event)
{
    const int orientation = event.GetEventObject() == m_hBar ? wxHORIZONTAL : wxVERTICAL;
    const ScrollRange::Code code = CodeOf(event.GetEventType());
    const ScrollRange& range = Range(orientation);
    const int target = range.Target(code, event.GetPosition() + range.Minimum(), LineStep);
    OnScrollRequest(orientation, code, target);
}

void PageCanvas::OnScrollRequest(int orientation, ScrollRange::Code, int target)
{
    if (target >= 0) SetScrollPosition(orientation, target);
}

}  // namespace vx::fw
