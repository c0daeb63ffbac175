#include "BackstageListBox.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/settings.h>

namespace vx::backstage {

namespace {

const wxColour kTextColour(38, 38, 38);
const wxColour kSelectedFill(205, 230, 247);
constexpr int kMargin = 10;

// A drawing pin: upright when pinned, lying on its side when not.
void DrawPin(wxDC& dc, const wxRect& area, bool pinned)
{
    const wxPoint centre(area.x + area.width / 2, area.y + area.height / 2);
    const wxColour colour = pinned ? kTextColour : wxColour(140, 140, 140);
    dc.SetPen(wxPen(colour, 2));
    dc.SetBrush(pinned ? wxBrush(colour) : *wxTRANSPARENT_BRUSH);
    if (pinned) {
        dc.DrawLine(centre.x, centre.y, centre.x, centre.y + 7);
        dc.DrawRectangle(centre.x - 3, centre.y - 7, 7, 7);
        dc.DrawLine(centre.x - 5, centre.y, centre.x + 6, centre.y);
    } else {
        dc.DrawLine(centre.x - 7, centre.y, centre.x, centre.y);
        dc.DrawRectangle(centre.x, centre.y - 3, 7, 7);
        dc.DrawLine(centre.x, centre.y - 5, centre.x, centre.y + 6);
    }
}

}  // namespace

BackstageListBox::BackstageListBox(wxWindow* parent, wxWindowID id, int rowHeight)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_rowHeight(rowHeight)
{
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_LEFT_UP, &BackstageListBox::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &BackstageListBox::OnKeyDown, this);
}

void BackstageListBox::SetItems(std::vector<BackstageListItem> items)
{
    m_items = std::move(items);
    SetItemCount(m_items.size());
    SetSelection(wxNOT_FOUND);
    Refresh();
}

std::wstring BackstageListBox::ShownPath(const std::wstring& path)
{
    std::wstring shown;
    for (wchar_t c : path) shown += c == L'/' || c == L'\\' ? std::wstring(L" \u00BB ") : std::wstring(1, c);
    return shown;
}

wxCoord BackstageListBox::OnMeasureItem(size_t) const
{
    return m_rowHeight;
}

void BackstageListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    const BackstageListItem& item = m_items[row];
    wxRect area = rect;
    if (IsSelected(row) && !item.caption) {
        dc.SetBrush(wxBrush(kSelectedFill));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
    }
    dc.SetTextForeground(kTextColour);
    if (item.caption) {
        const int middle = area.y + area.height / 2;
        dc.DrawText(item.text, area.x + 2, middle - dc.GetCharHeight());
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW)));
        dc.DrawLine(area.x, middle + 1, area.GetRight() - 5, middle + 1);
        return;
    }
    if (m_pins) {
        const wxRect pin(area.GetRight() - kPinWidth, area.y, kPinWidth, area.height);
        area.width -= kPinWidth;
        DrawPin(dc, pin, item.pinned);
    }
    if (item.icon.IsOk()) {
        dc.DrawBitmap(item.icon, area.x + 3, area.y + std::max(0, (area.height - item.icon.GetHeight()) / 2), true);
        area.x += 3 + item.icon.GetWidth() + 1;
        area.width -= 3 + item.icon.GetWidth() + 1;
    }
    area.Deflate(kMargin, 0);
    if (item.path.empty()) {
        dc.DrawLabel(item.text, area, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        return;
    }
    const wxFont normal = dc.GetFont();
    dc.SetFont(normal.Larger());
    const int nameHeight = dc.GetCharHeight();
    dc.DrawText(wxControl::Ellipsize(item.text, dc, wxELLIPSIZE_END, area.width), area.x, area.y + 2);
    dc.SetFont(normal.Smaller());
    dc.DrawText(wxControl::Ellipsize(ShownPath(item.path), dc, wxELLIPSIZE_END, area.width), area.x,
                area.y + 2 + nameHeight);
    dc.SetFont(normal);
}

void BackstageListBox::ChooseRow(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= m_items.size() || m_items[row].caption) return;
    if (GetSelection() != row) SetSelection(row);
    if (m_choose) m_choose(row);
}

void BackstageListBox::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    const int row = VirtualHitTest(event.GetPosition().y);
    if (row == wxNOT_FOUND) return;
    if (m_pins && m_pin && event.GetPosition().x >= GetClientSize().x - kPinWidth) {
        m_pin(row);
        return;
    }
    ChooseRow(row);
}

int BackstageListBox::ChoosableFrom(int row, int step) const
{
    for (int i = row; i >= 0 && static_cast<size_t>(i) < m_items.size(); i += step)
        if (!m_items[i].caption) return i;
    return -1;
}

void BackstageListBox::OnKeyDown(wxKeyEvent& event)
{
    const int before = GetSelection();
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        ChooseRow(before);
        return;
    }
    int step = 0;
    if (key == WXK_DOWN || key == WXK_PAGEDOWN || key == WXK_HOME) step = 1;
    else if (key == WXK_UP || key == WXK_PAGEUP || key == WXK_END) step = -1;
    if (!step || m_items.empty()) {
        event.Skip();
        return;
    }
    const int last = static_cast<int>(m_items.size()) - 1;
    int target = key == WXK_HOME ? 0 : key == WXK_END ? last : std::clamp(before + step, 0, last);
    if (before == wxNOT_FOUND && key != WXK_HOME && key != WXK_END) target = step > 0 ? 0 : last;
    target = ChoosableFrom(target, step);
    if (target < 0) target = before;
    if (target < 0) return;
    SetSelection(target);
    if (m_follow) ChooseRow(target);
}

}  // namespace vx::backstage
