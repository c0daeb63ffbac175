#include "BackstageButtonColumn.h"

#include <wx/dcbuffer.h>

#include "ribbon/model/RibbonVisualManager.h"
#include "ribbon/view/WxRibbonCanvas.h"

namespace vx::backstage {

namespace {

constexpr int kTextIndent = 40;
constexpr int kIconIndent = 14;

}  // namespace

BackstageButtonColumn::BackstageButtonColumn(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(kWidth, -1), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &BackstageButtonColumn::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &BackstageButtonColumn::OnLeftUp, this);
    Bind(wxEVT_MOTION, &BackstageButtonColumn::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &BackstageButtonColumn::OnLeave, this);
    Bind(wxEVT_IDLE, &BackstageButtonColumn::OnIdle, this);
}

void BackstageButtonColumn::AddItem(const BackstageItem& item)
{
    m_items.push_back(item);
    Refresh();
}

void BackstageButtonColumn::SetSelected(int id)
{
    m_selected = id;
    Refresh();
}

wxRect BackstageButtonColumn::GetItemRect(size_t index) const
{
    int y = kBackHeight;
    for (size_t i = 0; i < index && i < m_items.size(); ++i) y += m_items[i].separator ? kSeparatorHeight : kItemHeight;
    const int height = index < m_items.size() && m_items[index].separator ? kSeparatorHeight : kItemHeight;
    return {0, y, GetClientSize().x, height};
}

bool BackstageButtonColumn::IsItemEnabled(const BackstageItem& item) const
{
    return item.separator || item.IsPage() || !m_enabled || m_enabled(item.id);
}

int BackstageButtonColumn::HitTest(const wxPoint& point) const
{
    if (point.y >= 0 && point.y < kBackHeight) return kBack;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].separator && GetItemRect(i).Contains(point)) return static_cast<int>(i);
    return -1;
}

void BackstageButtonColumn::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    ribbon::RibbonVisualManager& vm = ribbon::RibbonVisualManager::Default();
    ribbon::WxRibbonCanvas canvas(dc);
    dc.SetBackground(ribbon::WxRibbonCanvas::ToWx(vm.GetAccentColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetPen(wxPen(*wxWHITE, 2));
    // The back button: an arrow pointing left.
    const int mid = kBackHeight / 2;
    dc.DrawLine(kIconIndent, mid, kIconIndent + 18, mid);
    dc.DrawLine(kIconIndent, mid, kIconIndent + 7, mid - 7);
    dc.DrawLine(kIconIndent, mid, kIconIndent + 7, mid + 7);
    m_drawnEnabled.assign(m_items.size(), true);
    for (size_t i = 0; i < m_items.size(); ++i) {
        const BackstageItem& item = m_items[i];
        const wxRect box = GetItemRect(i);
        const ribbon::RibbonRect rect = ribbon::RibbonRect::FromSize(box.x, box.y, box.width, box.height);
        if (item.separator) {
            vm.OnDrawBackstageSeparator(canvas, rect);
            continue;
        }
        const bool enabled = IsItemEnabled(item);
        m_drawnEnabled[i] = enabled;
        const ribbon::RibbonColour text =
            vm.OnFillBackstageButton(canvas, rect, static_cast<int>(i) == m_hot, item.id == m_selected, enabled);
        if (item.icon.IsOk())
            dc.DrawBitmap(enabled ? item.icon : item.icon.ConvertToDisabled(), kIconIndent,
                          box.y + (box.height - item.icon.GetHeight()) / 2, true);
        dc.SetTextForeground(ribbon::WxRibbonCanvas::ToWx(text));
        dc.DrawLabel(item.text, wxRect(kTextIndent, box.y, box.width - kTextIndent, box.height),
                     wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
    const wxSize size = GetClientSize();
    vm.OnDrawBackstageLogo(canvas, {0, 0, size.x, size.y});
}

void BackstageButtonColumn::OnLeftUp(wxMouseEvent& event)
{
    const int hit = HitTest(event.GetPosition());
    if (hit != -1 && m_choose) m_choose(hit);
}

void BackstageButtonColumn::OnMotion(wxMouseEvent& event)
{
    const int hot = HitTest(event.GetPosition());
    if (hot == m_hot) return;
    m_hot = hot;
    Refresh();
}

void BackstageButtonColumn::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_drawnEnabled.size() != m_items.size() || !IsShownOnScreen()) return;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (IsItemEnabled(m_items[i]) != m_drawnEnabled[i]) {
            Refresh();
            return;
        }
}

void BackstageButtonColumn::OnLeave(wxMouseEvent&)
{
    m_hot = -1;
    Refresh();
}

}  // namespace vx::backstage
